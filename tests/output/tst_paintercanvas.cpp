// The QPainter canvas: fraction bars land on exactly the pixels the layout
// gives them, glyphs stay in their rectangles, nothing else reaches the page.

#include <QtTest>

#include <QImage>
#include <QPainter>

#include "FilledGlyphs.h"
#include "GlyphTable.h"
#include "PainterCanvas.h"
#include "PdfProbe.h"

using namespace torimoa;
using torimoa::test::InkBounds;
using torimoa::test::InkIn;

class PainterCanvasTest : public QObject {
  Q_OBJECT

  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();

  static QImage BlankPage() {
    QImage image(600, 400, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    return image;
  }

 private slots:
  void barCoversItsPixelsOnly_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("expected");  // the pixels of a bar from (100, 50) to (300, 50)
    // Flat caps: the bar ends at its end points; the width is centred on y.
    QTest::newRow("pen width 2, as fraction bars") << 2 << QRect(QPoint(100, 49), QPoint(299, 50));
    QTest::newRow("pen width 6") << 6 << QRect(QPoint(100, 47), QPoint(299, 52));
  }

  void barCoversItsPixelsOnly() {
    QFETCH(int, width);
    QFETCH(QRect, expected);
    QImage page = BlankPage();
    {
      QPainter painter(&page);
      PainterCanvas canvas(painter, table_);
      canvas.setPenWidth(width);
      canvas.moveTo(100, 50);
      canvas.lineTo(300, 50);
    }
    QCOMPARE(InkBounds(page), expected);
    QCOMPARE(InkIn(page, expected), expected.width() * expected.height());
  }

  void linesContinueFromTheLastPoint() {
    QImage page = BlankPage();
    {
      QPainter painter(&page);
      PainterCanvas canvas(painter, table_);
      canvas.setPenWidth(2);
      canvas.moveTo(10, 20);
      canvas.lineTo(110, 20);
      canvas.lineTo(110, 120);  // from (110, 20), not from the origin
    }
    QVERIFY(InkIn(page, QRect(109, 60, 2, 2)) == 4);
    QCOMPARE(InkIn(page, QRect(0, 0, 9, 400)), 0);
    QCOMPARE(InkBounds(page), QRect(QPoint(10, 19), QPoint(110, 119)));
  }

  void penStartsOnePixelWideAndBlack() {
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      painter.setPen(QPen(Qt::red, 9));  // whatever the painter had before
      PainterCanvas canvas(painter, table_);
      canvas.moveTo(20, 50);
      canvas.lineTo(120, 50);
    }
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(InkBounds(grey).height(), 1);
    QCOMPARE(page.pixelColor(60, InkBounds(grey).top()), QColor(Qt::black));
  }

  void glyphStaysInItsRectangle_data() {
    QTest::addColumn<int>("k");
    QTest::newRow("digit 8") << 8;
    QTest::newRow("answer box") << int(glyph::kAnswerBox);
    QTest::newRow("circled 30") << glyph::Circled(30);
    QTest::newRow("name label") << int(glyph::kNameLabel);
  }

  void glyphStaysInItsRectangle() {
    QFETCH(int, k);
    QImage page = BlankPage();
    const QRect cell(QPoint(200, 100), QPoint(291, 229));  // 92 x 130, right/bottom exclusive
    {
      QPainter painter(&page);
      PainterCanvas canvas(painter, table_);
      canvas.drawGlyph(k, 200, 100, 292, 230);
    }
    const QRect ink = InkBounds(page);
    QVERIFY(!ink.isNull());
    QVERIFY2(cell.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                .arg(ink.x())
                                                .arg(ink.y())
                                                .arg(ink.width())
                                                .arg(ink.height())));
    // A stretched picture fills a good part of its cell, not a corner of it.
    QVERIFY(ink.width() > cell.width() / 3);
    QVERIFY(ink.height() > cell.height() / 3);
  }

  void emptyEntryAndIndicesOutsideTheTableDrawNothing() {
    QImage page = BlankPage();
    {
      QPainter painter(&page);
      PainterCanvas canvas(painter, table_);
      for (const int k : {int(glyph::kEmpty), -1, glyph::kCount, glyph::Circled(31)}) {
        canvas.drawGlyph(k, 10, 10, 300, 300);
      }
    }
    QVERIFY(InkBounds(page).isNull());
  }
};

QTEST_MAIN(PainterCanvasTest)
#include "tst_paintercanvas.moc"
