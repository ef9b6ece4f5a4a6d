// Start-up of the window: the application, its title, Form1 (whose creation
// clears the problem table), then Form2 (the glyph holder), then the event
// loop until Form1 is closed.

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <iostream>

#include "GlyphTable.h"
#include "MainWindow.h"
#include "ProgramInfo.h"
#include "Translations.h"
#include "WindowLook.h"
#include "WindowPictures.h"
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

// The window's look does not depend on the desktop's style or colours: the
// settings are placed to the pixel and drawn on navy.
void SetLook() {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
  }
  QFont font = QApplication::font();
  font.setFamily(look::JapaneseFamily());
  QApplication::setFont(font);
}

}  // namespace

int RunWindow(int& argc, char** argv) {
  const Display display = PrepareDisplay();
  if (display == Display::Missing) {
    SayThereIsNoDisplay(argv[0]);
    return kNoDisplay;
  }
  QApplication app(argc, argv);
  if (display == Display::Guarded && QGuiApplication::platformName() == QStringLiteral("minimal")) {
    SayThereIsNoDisplay(argv[0]);
    return kNoDisplay;
  }
  // The application's title. Set as its name: a display name would be added
  // to the end of every window caption on X11, Wayland and Windows.
  QApplication::setApplicationName(QStringLiteral("トリモア"));
  // The desktop entry the window belongs to: Wayland's app id, and on X11 the
  // hint that lets the panel group the window under the menu entry.
  QGuiApplication::setDesktopFileName(
      QString::fromLatin1(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
  InstallJapaneseTranslations(app);
  SetLook();

  TForm1 form1;
  const GlyphHolder form2;
  QApplication::setWindowIcon(ApplicationIcon(form2));
  form1.setGlyphHolder(&form2);
  form1.show();
  return QApplication::exec();
}

}  // namespace torimoa
