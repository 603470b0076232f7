// The prowl executable.
#include "app/Application.h"

int main(int argc, char** argv) { return prowl::RunApplication(argc, argv); }
