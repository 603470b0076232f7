// The application: command line, then the headless or the windowed run.
#include "app/Application.h"

namespace prowl {

int RunApplication(int, char**) { return 0; }

}  // namespace prowl
