#include "RunWindow.h"

#include <QApplication>

#include <iostream>
#include <string_view>
#include <vector>

#include "WindowStartup.h"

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

// The platform Qt falls back to when none of those asked for can start: it
// needs no display, so starting it means there was none to use.
constexpr const char* kFallback = "minimal";

enum class Display {
  Missing,  // nowhere to show the window
  Given,    // the user chose the minimal platform themselves
  Guarded,  // the platforms to try, then the minimal one to catch a failure
};

// Qt ends the process when no platform plugin can start, which is the usual
// state after ssh or sudo: a DISPLAY or WAYLAND_DISPLAY naming a display that
// is gone. So the platforms Qt would try (or the user's choice) are followed
// by the minimal one, which always starts; ending up there means no display
// could be used, and we say so ourselves. With neither variable set there is
// nothing to try.
Display PrepareDisplay() {
  if (IsSet("QT_QPA_PLATFORM")) {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.split(';').contains(QByteArray(kFallback))) {
      return Display::Given;
    }
    qputenv("QT_QPA_PLATFORM", chosen + ';' + kFallback);
    return Display::Guarded;
  }
  const bool wayland = IsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
  if (!wayland && !IsSet("DISPLAY")) {
    return Display::Missing;
  }
  qputenv("QT_QPA_PLATFORM", QByteArray(wayland ? "wayland;xcb;" : "xcb;") + kFallback);
  return Display::Guarded;
}

// While the platforms are tried, Qt remarks on every one that cannot start
// (a plugin not installed, a display that does not answer) and on the
// session; what matters is only whether one started. Its remarks are held
// back until then: dropped when none did, since the window then says so
// itself, otherwise passed on, except those about the platforms tried.
// (A message handler is a plain function, so what it holds is static; it is
// only in place while the application object is made.)
struct HeldRemark {
  QtMsgType type;
  QString message;
};
std::vector<HeldRemark>& HeldRemarks() {
  static std::vector<HeldRemark> held;
  return held;
}

void HoldRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << message.toStdString() << '\n';
    return;
  }
  if (context.category == nullptr || !std::string_view(context.category).starts_with("qt.qpa.")) {
    HeldRemarks().push_back({type, message});
  }
}

}  // namespace

int RunWindow(int& argc, char** argv) {
  const Display display = PrepareDisplay();
  if (display == Display::Missing) {
    SayThereIsNoDisplay(argv[0]);
    return kNoDisplay;
  }
  const QtMessageHandler previous = qInstallMessageHandler(HoldRemarks);
  const QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  std::vector<HeldRemark> remarks;
  remarks.swap(HeldRemarks());
  if (display == Display::Guarded && QGuiApplication::platformName() == QLatin1String(kFallback)) {
    SayThereIsNoDisplay(argv[0]);
    return kNoDisplay;
  }
  for (const HeldRemark& remark : remarks) {
    previous(remark.type, QMessageLogContext(), remark.message);
  }
  const WindowStartup startup;
  return QApplication::exec();
}

}  // namespace torimoa
