// The floor of `torimoa print --pdf` as a whole process: a program that starts
// Qt and makes a QPdfWriter draw PATHS simple stroked paths on each of PAGES
// A4 pages at 600 dpi, laid out like cells of a sheet, and nothing else.
//
//   pdf_floor PAGES PATHS FILE

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>
#include <iostream>

#include "SheetFloor.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pdf_floor PAGES PATHS FILE\n";
    return 2;
  }
  const int pages = std::atoi(argv[1]);
  const int paths = std::atoi(argv[2]);
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int qtArgc = 1;
  const QGuiApplication app(qtArgc, argv);
  QPdfWriter writer(QString::fromLocal8Bit(argv[3]));
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  QPainter painter(&writer);
  constexpr int kPerLine = 45;  // cells across the page
  for (int page = 0; page < pages; ++page) {
    if (page > 0) {
      writer.newPage();
    }
    for (int i = 0; i < paths; ++i) {
      const QRect cell(240 + (i % kPerLine) * 98, 600 + (i / kPerLine) * 420, 92, 130);
      torimoa::bench::StrokeCell(painter, cell);
    }
  }
  return painter.end() ? 0 : 1;
}
