#pragma once

// The window's entry point: with no command-line word, the program finds a
// display, makes the application, starts the window (WindowStartup.h) and
// runs the event loop until the main window is closed. Returns the exit
// status.

namespace torimoa {

int RunWindow(int& argc, char** argv);

}  // namespace torimoa
