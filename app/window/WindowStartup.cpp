#include "WindowStartup.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "PhraseText.h"
#include "Phrases.h"
#include "ProgramInfo.h"
#include "Translations.h"
#include "WindowLook.h"
#include "WindowPictures.h"

namespace torimoa {

WindowStartup::Setup::Setup() {
  // The application's title. Set as its name: a display name would be added
  // to the end of every window caption on X11, Wayland and Windows.
  QApplication::setApplicationName(Phrase(phrase::kProgramName));
  // The desktop entry the window belongs to: Wayland's app id, and on X11 the
  // hint that lets the panel group the window under the menu entry.
  QGuiApplication::setDesktopFileName(
      QString::fromLatin1(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
  InstallJapaneseTranslations(*QCoreApplication::instance());
  // The window's look does not depend on the desktop's style or colours: the
  // settings are placed to the pixel and drawn on navy.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
  }
  // The window's own font for every window and dialog: one font the font
  // system looks up once (a second, merely equal-looking font of the same
  // size would be looked up again).
  QApplication::setFont(look::WindowFont(look::kWindowFontPixels, false));
}

WindowStartup::WindowStartup() {
  window_.installEventFilter(&icon_);
  window_.show();
}

// Drawing the icon's seven sizes takes a few milliseconds that the teacher
// would otherwise wait for the window; the panel and the task switcher pick
// the icon up whenever it is set.
bool WindowStartup::IconAfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this,
                       [this] { QApplication::setWindowIcon(ApplicationIcon(pictures_)); });
  }
  return false;
}

}  // namespace torimoa
