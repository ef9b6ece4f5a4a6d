// The window's picture tiles and the application icon: their sizes, white
// lettering on an opaque blue panel, an icon at every size it offers, and the
// scalable icon that draws the same picture.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "FilledGlyphs.h"
#include "GlyphTable.h"
#include "SvgDrawing.h"
#include "WindowPictures.h"
#include "WindowStartup.h"

using namespace torimoa;

namespace {

bool IsWhite(QRgb p) {
  return qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) > 220;
}
bool IsBlue(QRgb p) {
  return qBlue(p) > qRed(p) + 80 && qBlue(p) > qGreen(p) + 40;
}

int Count(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      count += test(image.pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

class WindowPicturesTest : public QObject {
  Q_OBJECT

  test::FilledGlyphs glyphs_;

 private slots:

  void tilesHaveTheWindowsSizes_data() {
    QTest::addColumn<Tile>("tile");
    QTest::addColumn<QSize>("size");
    QTest::newRow("整数") << Tile::Integers << QSize(35, 161);
    QTest::newRow("分数") << Tile::Fractions << QSize(35, 162);
    QTest::newRow("小数") << Tile::Decimals << QSize(34, 160);
    QTest::newRow("plus and minus") << Tile::PlusMinus << QSize(145, 49);
    QTest::newRow("multiplication and division") << Tile::TimesDivide << QSize(145, 49);
    QTest::newRow("混合") << Tile::Mixed << QSize(145, 49);
  }
  void tilesHaveTheWindowsSizes() {
    QFETCH(Tile, tile);
    QFETCH(QSize, size);
    QCOMPARE(TileSize(tile), size);
    QCOMPARE(TileImage(tile, size, glyphs_.table()).size(), size);
    QCOMPARE(TilePicture(tile, size, glyphs_.table()).size(), size);
  }

  void tilesAreWhiteLetteringOnBlue_data() {
    QTest::addColumn<Tile>("tile");
    for (const Tile tile : kAllTiles) {
      QTest::addRow("tile %d", static_cast<int>(tile)) << tile;
    }
  }
  void tilesAreWhiteLetteringOnBlue() {
    QFETCH(Tile, tile);
    const QSize size = TileSize(tile);
    const QImage image = TileImage(tile, size, glyphs_.table());
    const QRect all = image.rect();
    const int area = size.width() * size.height();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(qAlpha(image.pixel(x, y)), 255);  // opaque
      }
    }
    QVERIFY(Count(image, all, IsBlue) > area / 2);
    QVERIFY(Count(image, all, IsWhite) > area / 30);
    // The lettering is spread as written: two characters, top to bottom or
    // side by side.
    const bool tall = size.height() > size.width();
    const QRect first = tall ? QRect(0, 0, size.width(), size.height() / 2)
                             : QRect(0, 0, size.width() / 2, size.height());
    const QRect second = tall ? QRect(0, size.height() / 2, size.width(), size.height() / 2)
                              : QRect(size.width() / 2, 0, size.width() / 2, size.height());
    QVERIFY(Count(image, first, IsWhite) > area / 100);
    QVERIFY(Count(image, second, IsWhite) > area / 100);
  }

  void tilesDrawAtOtherSizes() {
    const QImage large = TileImage(Tile::Mixed, QSize(290, 98), glyphs_.table());
    QCOMPARE(large.size(), QSize(290, 98));
    QVERIFY(Count(large, large.rect(), IsWhite) > 290 * 98 / 30);
    QVERIFY(TileImage(Tile::Mixed, QSize(0, 49), glyphs_.table()).isNull());
    QVERIFY(TileImage(Tile::Integers, QSize(-3, -3), glyphs_.table()).isNull());
  }

  // The window's sizes and the icon theme's (which add 256).
  void iconImagesAtEverySize_data() {
    QTest::addColumn<int>("side");
    for (const int side : kThemeIconSizes) {
      QTest::addRow("%d", side) << side;
    }
  }
  void iconImagesAtEverySize() {
    QFETCH(int, side);
    const QImage image = IconImage(side, glyphs_.table());
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(image.depth(), 32);
    QVERIFY(image.hasAlphaChannel());
    // transparent round the drawing, opaque where the sheet is
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side - 1, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
    // the pencil's yellow is there at every size
    const auto yellow = [](QRgb p) {
      return qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) > 150 && qBlue(p) < 80;
    };
    QVERIFY(Count(image, image.rect(), yellow) >= side * side / 60);
  }

  void applicationIconOffersEverySize() {
    const QIcon icon = ApplicationIcon(glyphs_.table());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : kIconSizes) {
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
    QVERIFY(IconImage(0, glyphs_.table()).isNull());
  }

  // The program sets the icon only after its window has painted, so that the
  // window is not kept waiting for it; it must still come.
  void theWindowStartSetsTheIconAfterTheFirstPaint() {
    QApplication::setWindowIcon(QIcon());
    WindowStartup program;
    QVERIFY(QApplication::windowIcon().isNull());  // not drawn while the window is made
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : kIconSizes) {
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
  }

  void themeSizesHoldTheWindowSizes() {
    for (const int side : kIconSizes) {
      QVERIFY2(
          std::find(kThemeIconSizes.begin(), kThemeIconSizes.end(), side) != kThemeIconSizes.end(),
          qPrintable(QString::number(side)));
    }
  }

  // The SVG, rendered as the desktop renders it, is the large icon's picture:
  // the same shapes in the same places, in the 128-unit view box.
  void scalableIconDrawsTheSamePicture() {
    QSvgRenderer svg(IconSvg(glyphs_.table()));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 128, 128));
    constexpr int kSide = 128;
    QImage rendered(kSide, kSide, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    {
      QPainter painter(&rendered);
      painter.setRenderHint(QPainter::Antialiasing);
      svg.render(&painter);
    }
    const QImage drawn = IconImage(kSide, glyphs_.table()).convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    int opaque = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const QRgb a = rendered.pixel(x, y);
        const QRgb b = drawn.pixel(x, y);
        opaque += qAlpha(a) == 255 ? 1 : 0;
        const int gap = std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        differing += gap > 64 ? 1 : 0;
      }
    }
    // antialiased edges may differ a little; shapes that moved or went missing
    // would differ in far more pixels
    QVERIFY2(differing < kSide * kSide / 100, qPrintable(QString::number(differing)));
    QVERIFY(opaque > kSide * kSide / 3);
  }

  // What the SVG writer cannot say makes the drawing incomplete (and the
  // icon empty) rather than quietly missing from the file.
  void svgDrawingOwnsUpToWhatItCannotWrite_data() {
    QTest::addColumn<int>("what");
    QTest::addColumn<bool>("complete");
    QTest::newRow("solid shapes") << 0 << true;
    QTest::newRow("a gradient") << 1 << false;
    QTest::newRow("text") << 2 << false;
    QTest::newRow("a dashed pen") << 3 << false;
    QTest::newRow("a picture") << 4 << false;
  }
  void svgDrawingOwnsUpToWhatItCannotWrite() {
    QFETCH(int, what);
    QFETCH(bool, complete);
    SvgDrawing drawing(QRect(0, 0, 40, 20), QStringLiteral("t"), QStringLiteral("d"));
    {
      QPainter painter(&drawing);
      painter.setPen(QPen(Qt::red, 2));
      painter.setBrush(Qt::blue);
      painter.drawRect(QRectF(2, 2, 10, 10));
      painter.drawLine(QPointF(0, 0), QPointF(40, 20));
      switch (what) {
        case 1: {
          QLinearGradient gradient(0, 0, 0, 20);
          gradient.setColorAt(0, Qt::white);
          gradient.setColorAt(1, Qt::black);
          painter.setBrush(gradient);
          painter.drawRect(QRectF(20, 2, 10, 10));
          break;
        }
        case 2:
          painter.drawText(QPointF(5, 15), QStringLiteral("1"));
          break;
        case 3:
          painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
          painter.drawLine(QPointF(0, 10), QPointF(40, 10));
          break;
        case 4:
          painter.drawImage(QPointF(0, 0), QImage(4, 4, QImage::Format_RGB32));
          break;
        default:
          break;
      }
    }
    QCOMPARE(drawing.complete(), complete);
    if (complete) {
      // An independent reader takes the document, square and line included.
      QSvgRenderer svg(drawing.document());
      QVERIFY(svg.isValid());
      QCOMPARE(svg.viewBox(), QRect(0, 0, 40, 20));
      QImage rendered(40, 20, QImage::Format_ARGB32);
      rendered.fill(Qt::transparent);
      QPainter painter(&rendered);
      svg.render(&painter);
      QCOMPARE(QColor(rendered.pixel(7, 9)), QColor(Qt::blue));
      QCOMPARE(QColor(rendered.pixel(2, 7)).red(), 255);
    }
  }
};

QTEST_MAIN(WindowPicturesTest)
#include "tst_windowpictures.moc"
