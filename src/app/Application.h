// The application: command line, then the headless or the windowed run.
#pragma once

namespace prowl {

/// Parses the command line and runs the game; returns the process exit status
/// (0 success, 1 a scenario expectation failed, 2 bad arguments or a bad scenario file).
int RunApplication(int argc, char** argv);

}  // namespace prowl
