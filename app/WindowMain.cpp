// Start-up of the window: a display to show it on, the application, the
// window program (see WindowProgram.h), then the event loop until Form1 is
// closed.

#include <QApplication>

#include <iostream>

#include "WindowProgram.h"
#include "Words.h"

namespace torimoa {

namespace {

// Exit status when there is no screen to show the window on.
constexpr int kNoDisplay = 1;

// `program` is the program as it was started (argv[0]: "torimoa" when
// installed, build/app/torimoa in a checkout), so the command shown runs as is.
void SayThereIsNoDisplay(const char* program) {
  std::cerr << "torimoa: there is no display to show the window on.\n"
               "  Start torimoa from a desktop session, or give it a virtual display:\n"
               "    xvfb-run -s \"-screen 0 1280x800x24\" "
            << (program != nullptr ? program : "torimoa")
            << "\n"
               "  The command-line words work without a display (torimoa --help).\n";
}

bool IsSet(const char* name) {
  return !qEnvironmentVariableIsEmpty(name);
}

enum class Display {
  Missing,  // nowhere to show the window
  Given,    // the user's or the desktop's choice of platform
  Guarded,  // X11, with the minimal platform to catch an unreachable display
};

// Qt ends the process when no platform plugin can start. Without a display we
// say so ourselves; with an X display that cannot be reached, the minimal
// platform catches the failure so that we can say so too.
Display PrepareDisplay() {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY")) {
    return Display::Given;
  }
  if (!IsSet("DISPLAY")) {
    return Display::Missing;
  }
  qputenv("QT_QPA_PLATFORM", "xcb;minimal");
  return Display::Guarded;
}

}  // namespace

int RunWindow(int& argc, char** argv) {
  const Display display = PrepareDisplay();
  if (display == Display::Missing) {
    SayThereIsNoDisplay(argv[0]);
    return kNoDisplay;
  }
  const QApplication app(argc, argv);
  if (display == Display::Guarded && QGuiApplication::platformName() == QStringLiteral("minimal")) {
    SayThereIsNoDisplay(argv[0]);
    return kNoDisplay;
  }
  const WindowProgram program;
  return QApplication::exec();
}

}  // namespace torimoa
