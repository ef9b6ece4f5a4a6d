// Glyph drawing: one glyph into a 600 dpi cell, on an image and on a PDF page,
// each against a plain stroked rectangle of the same size drawn the same way;
// and a whole sheet of 600 glyphs on one PDF page, with the bytes it costs.
//
// Three ways of drawing a picture are compared: replaying its strokes from
// the stroke table (what the painter canvas does), replaying a QPicture
// recorded from the SVG, and rendering the SVG with QSvgRenderer at every draw.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgRenderer>
#include <array>
#include <memory>
#include <vector>

#include "FilledGlyphs.h"
#include "GlyphPainting.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "OffscreenPlatform.h"

namespace {

using namespace torimoa;

// A digit cell of a 30-problem A4 sheet at 600 dpi (device pixels).
constexpr int kCellWidth = 92;
constexpr int kCellHeight = 130;
constexpr int kDpi = 600;

enum class Technique { Paths, Picture, Svg };

struct Pictures {
  torimoa::test::FilledGlyphs glyphs;
  const GlyphTable& table = glyphs.table();
  GlyphPainter strokes{table};
  std::array<QPicture, glyph::kCount> recorded;
  std::array<std::unique_ptr<QSvgRenderer>, glyph::kCount> renderers;

  Pictures() {
    for (int k = 0; k < glyph::kCount; ++k) {
      const GlyphPicture* picture = table.entries[static_cast<std::size_t>(k)];
      if (picture == nullptr) {
        continue;
      }
      renderers[static_cast<std::size_t>(k)] = std::make_unique<QSvgRenderer>(
          QStringLiteral(TORIMOA_GLYPH_PICTURES "/") +
          QString::fromUtf8(picture->file.data(), static_cast<qsizetype>(picture->file.size())));
      QPainter painter(&recorded[static_cast<std::size_t>(k)]);
      renderers[static_cast<std::size_t>(k)]->render(&painter,
                                                     QRectF(0, 0, picture->width, picture->height));
    }
  }

  void draw(QPainter& painter, Technique technique, int k, const QRect& cell) {
    const auto i = static_cast<std::size_t>(k);
    switch (technique) {
      case Technique::Paths:
        strokes.draw(painter, k, cell.left(), cell.top(), cell.left() + cell.width(),
                     cell.top() + cell.height());
        break;
      case Technique::Picture: {
        const QSizeF source(table.entries[i]->width, table.entries[i]->height);
        painter.save();
        painter.translate(cell.topLeft());
        painter.scale(cell.width() / source.width(), cell.height() / source.height());
        painter.drawPicture(0, 0, recorded[i]);
        painter.restore();
        break;
      }
      case Technique::Svg:
        renderers[i]->render(&painter, QRectF(cell));
        break;
    }
  }
};

Pictures& ThePictures() {
  static Pictures pictures;
  return pictures;
}

void Baseline(QPainter& painter, const QRect& cell) {
  painter.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(4, 4, -4, -4));
}

// ---- one glyph into a cell of an image

void BM_ImageBaselineRect(benchmark::State& state) {
  QImage image(kCellWidth, kCellHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (auto _ : state) {
    Baseline(painter, image.rect());
  }
}
BENCHMARK(BM_ImageBaselineRect);

void BM_ImageGlyph(benchmark::State& state, Technique technique) {
  Pictures& pictures = ThePictures();
  QImage image(kCellWidth, kCellHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const int k = static_cast<int>(state.range(0));
  for (auto _ : state) {
    pictures.draw(painter, technique, k, image.rect());
  }
}
BENCHMARK_CAPTURE(BM_ImageGlyph, paths, Technique::Paths)->Arg(8)->Arg(11)->Arg(52);
BENCHMARK_CAPTURE(BM_ImageGlyph, picture, Technique::Picture)->Arg(8)->Arg(11)->Arg(52);
BENCHMARK_CAPTURE(BM_ImageGlyph, svg, Technique::Svg)->Arg(8)->Arg(11)->Arg(52);

// ---- PDF pages

// One A4 page at 600 dpi written into memory; returns its bytes.
template <typename Draw>
qint64 PdfPage(const Draw& draw) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    draw(painter);
  }
  return buffer.size();
}

void BM_PdfPageBaselineRect(benchmark::State& state) {
  qint64 bytes = 0;
  for (auto _ : state) {
    bytes = PdfPage(
        [](QPainter& painter) { Baseline(painter, QRect(600, 600, kCellWidth, kCellHeight)); });
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfPageBaselineRect);

void BM_PdfPageGlyph(benchmark::State& state, Technique technique) {
  Pictures& pictures = ThePictures();
  const int k = static_cast<int>(state.range(0));
  qint64 bytes = 0;
  for (auto _ : state) {
    bytes = PdfPage([&](QPainter& painter) {
      pictures.draw(painter, technique, k, QRect(600, 600, kCellWidth, kCellHeight));
    });
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_PdfPageGlyph, paths, Technique::Paths)->Arg(8);
BENCHMARK_CAPTURE(BM_PdfPageGlyph, picture, Technique::Picture)->Arg(8);
BENCHMARK_CAPTURE(BM_PdfPageGlyph, svg, Technique::Svg)->Arg(8);

// A sheet's worth of glyphs: 30 problem lines of 20 glyphs each (circled
// number, digits, signs, a box), the mix a 30-problem sheet prints.
constexpr std::array<int, 20> kLine = {23, 1,  7, 11, 21, 15, 4,  2,  0,  5,
                                       9,  13, 3, 6,  8,  14, 12, 19, 16, 17};

template <typename DrawCell>
void DrawSheet(QPainter& painter, const DrawCell& drawCell) {
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 10; ++row) {
      for (std::size_t i = 0; i < kLine.size(); ++i) {
        int k = kLine[i];
        if (k == 23) {
          k = 23 + column * 10 + row;  // circled 1 .. 30
        }
        const QRect cell(240 + column * 1560 + static_cast<int>(i) * (kCellWidth * 3 / 4),
                         700 + row * 600, kCellWidth * 3 / 4, kCellHeight);
        drawCell(painter, k, cell);
      }
    }
  }
}

void BM_PdfSheetBaselineRects(benchmark::State& state) {
  qint64 bytes = 0;
  for (auto _ : state) {
    bytes = PdfPage([](QPainter& painter) {
      DrawSheet(painter, [](QPainter& p, int /*k*/, const QRect& cell) { Baseline(p, cell); });
    });
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfSheetBaselineRects)->Unit(benchmark::kMillisecond);

void BM_PdfSheetGlyphs(benchmark::State& state, Technique technique) {
  Pictures& pictures = ThePictures();
  qint64 bytes = 0;
  for (auto _ : state) {
    bytes = PdfPage([&](QPainter& painter) {
      DrawSheet(painter, [&](QPainter& p, int k, const QRect& cell) {
        pictures.draw(p, technique, k, cell);
      });
    });
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_PdfSheetGlyphs, paths, Technique::Paths)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PdfSheetGlyphs, picture, Technique::Picture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PdfSheetGlyphs, svg, Technique::Svg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  torimoa::UseOffscreenPlatformUnlessChosen();
  const QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
