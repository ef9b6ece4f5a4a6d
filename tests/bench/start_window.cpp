// The window program as torimoa starts it (see WindowStartup.h), from
// process start to the first paint of the main window.

#include <QApplication>

#include "FirstPaint.h"
#include "WindowStartup.h"

int main(int argc, char** argv) {
  const long long launched = torimoa::bench::LaunchTime(argc, argv);
  QApplication app(argc, argv);
  torimoa::bench::FirstPaint paint(launched);
  app.installEventFilter(&paint);
  const torimoa::WindowStartup program;
  return QApplication::exec();
}
