// The floor of the start-up benchmark: a bare Qt Widgets window of the main
// window's size, from process start to its first paint.

#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv) {
  const long long launched = torimoa::bench::LaunchTime(argc, argv);
  QApplication app(argc, argv);
  torimoa::bench::FirstPaint paint(launched);
  app.installEventFilter(&paint);
  QWidget window;
  window.setFixedSize(897, 407);
  window.show();
  return QApplication::exec();
}
