// The fair floor of the start-up benchmark: the bare window of the main
// window's size showing one Japanese label, so that it pays the font system's
// start (fontconfig's set-up, a Japanese face found and loaded, its glyphs
// shaped) as any window that shows Japanese does.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv) {
  const long long launched = torimoa::bench::LaunchTime(argc, argv);
  QApplication app(argc, argv);
  torimoa::bench::FirstPaint paint(launched);
  app.installEventFilter(&paint);
  QWidget window;
  window.setFixedSize(897, 407);
  auto* label = new QLabel(QStringLiteral("トリモア"), &window);
  label->move(56, 8);
  window.show();
  return QApplication::exec();
}
