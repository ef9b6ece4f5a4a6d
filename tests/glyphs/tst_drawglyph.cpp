// DrawGlyph as the sheets use it: the picture fills the rectangle exactly
// (right and bottom exclusive), stretched without keeping proportions, and
// only its ink changes the page.

#include <QTest>
#include <climits>

#include "FilledGlyphs.h"
#include "GlyphPainting.h"
#include "GlyphRender.h"

using namespace torimoa;
using namespace torimoa::test;

namespace {

const QColor kPaper(200, 230, 180);  // any colour that is not ink
constexpr QSize kPage(80, 100);

QImage Page() {
  QImage page(kPage, QImage::Format_ARGB32_Premultiplied);
  page.fill(kPaper);
  return page;
}

}  // namespace

class DrawGlyphTest : public QObject {
  Q_OBJECT

  // The pictures, parsed once for all the test functions.
  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();

 private slots:
  void onlyInkInsideTheRectangleChanges_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("rect");  // left, top, width, height
    QTest::newRow("digit 8") << 8 << QRect(10, 12, 30, 60);
    QTest::newRow("digit 1, wide") << 1 << QRect(3, 20, 70, 30);
    QTest::newRow("answer box, tall") << glyph::kAnswerBox << QRect(5, 5, 40, 90);
    QTest::newRow("circled 30, odd place") << glyph::Circled(30) << QRect(37, 41, 29, 41);
    QTest::newRow("decimal point") << glyph::kDecimalPoint << QRect(60, 0, 12, 100);
    QTest::newRow("name label, small") << glyph::kNameLabel << QRect(1, 1, 26, 11);
  }
  void onlyInkInsideTheRectangleChanges() {
    QFETCH(int, k);
    QFETCH(QRect, rect);
    QImage page = Page();
    {
      QPainter painter(&page);
      DrawGlyph(painter, table_, k, rect.left(), rect.top(), rect.left() + rect.width(),
                rect.top() + rect.height());
    }
    // The same draw on a clear page tells which pixels the strokes touch.
    QImage clear(kPage, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    {
      QPainter painter(&clear);
      DrawGlyph(painter, table_, k, rect.left(), rect.top(), rect.left() + rect.width(),
                rect.top() + rect.height());
    }
    int inked = 0;
    for (int y = 0; y < kPage.height(); ++y) {
      for (int x = 0; x < kPage.width(); ++x) {
        const bool touched = qAlpha(clear.pixel(x, y)) != 0;
        const bool changed = page.pixel(x, y) != kPaper.rgba();
        if (!rect.contains(x, y)) {
          QVERIFY2(!changed && !touched, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        } else if (!touched) {
          QVERIFY2(!changed, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
        inked += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
      }
    }
    QVERIFY(inked > 0);
  }

  // The same picture in a rectangle three times as wide and in one three
  // times as high: its ink stretches along each axis on its own.
  void stretchesWithoutKeepingProportions_data() {
    QTest::addColumn<int>("k");
    QTest::newRow("digit 4") << 4;
    QTest::newRow("plus") << glyph::kPlus;
    QTest::newRow("circled 12") << glyph::Circled(12);
  }
  void stretchesWithoutKeepingProportions() {
    QFETCH(int, k);
    const QSize source = SourceSize(*table_.entries[k]);
    const QRect natural = InkBounds(RenderGlyph(table_, k, source));
    const QRect wide = InkBounds(RenderGlyph(table_, k, {source.width() * 3, source.height()}));
    const QRect tall = InkBounds(RenderGlyph(table_, k, {source.width(), source.height() * 3}));
    // Ink edges move with the scale; the pen grows with it too, so allow a
    // few pixels for the rounded ends.
    const auto near = [](double actual, double wanted) { return std::abs(actual - wanted) <= 5.0; };
    QVERIFY(near(wide.center().x(), natural.center().x() * 3.0));
    QVERIFY(near(wide.width(), natural.width() * 3.0));
    QVERIFY(near(wide.top(), natural.top()));
    QVERIFY(near(wide.height(), natural.height()));
    QVERIFY(near(tall.center().y(), natural.center().y() * 3.0));
    QVERIFY(near(tall.height(), natural.height() * 3.0));
    QVERIFY(near(tall.left(), natural.left()));
    QVERIFY(near(tall.width(), natural.width()));
  }

  // Right and bottom are exclusive: a picture whose ink reaches its frame's
  // edges (the answer box) inks the last column and row inside and none past.
  void rightAndBottomAreExclusive() {
    QImage page(kPage, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    {
      QPainter painter(&page);
      DrawGlyph(painter, table_, glyph::kAnswerBox, 10, 20, 70, 50);
    }
    const QRect ink = InkBounds(page);
    QVERIFY(ink.left() >= 10 && ink.top() >= 20);
    QVERIFY(ink.right() <= 69 && ink.bottom() <= 49);
    QVERIFY(ink.right() >= 67 && ink.bottom() >= 47);
    QVERIFY(ink.left() <= 12 && ink.top() <= 22);
  }

  void drawsNothing_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("empty entry 22") << glyph::kEmpty << 0 << 0 << 80 << 100;
    QTest::newRow("index -1") << -1 << 0 << 0 << 80 << 100;
    QTest::newRow("index 53") << glyph::kCount << 0 << 0 << 80 << 100;
    QTest::newRow("index INT_MIN") << INT_MIN << 0 << 0 << 80 << 100;
    QTest::newRow("index INT_MAX") << INT_MAX << 0 << 0 << 80 << 100;
    QTest::newRow("no width") << 8 << 10 << 10 << 10 << 90;
    QTest::newRow("no height") << 8 << 10 << 10 << 70 << 10;
    QTest::newRow("inverted") << 8 << 70 << 90 << 10 << 10;
    QTest::newRow("far away") << 8 << INT_MIN << INT_MIN << INT_MIN + 100 << INT_MIN + 100;
  }
  void drawsNothing() {
    QFETCH(int, k);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QImage page = Page();
    {
      QPainter painter(&page);
      DrawGlyph(painter, table_, k, left, top, right, bottom);
    }
    QCOMPARE(page, Page());
  }

  void extremeRectanglesDoNotFail() {
    QImage page = Page();
    QPainter painter(&page);
    DrawGlyph(painter, table_, 8, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    DrawGlyph(painter, table_, 8, -5, -5, INT_MAX, 50);
    painter.end();
    // Covering the page with one huge 8 leaves almost all of the page white
    // or inks it; either way the call returns and the page stays a page.
    QCOMPARE(page.size(), kPage);
  }

  void leavesThePainterAsFound() {
    QImage page = Page();
    QPainter painter(&page);
    const QPen pen(Qt::red, 3, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::blue);
    painter.translate(2, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QTransform transform = painter.worldTransform();
    DrawGlyph(painter, table_, 5, 0, 0, 40, 60);
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), QBrush(Qt::blue));
    QCOMPARE(painter.worldTransform(), transform);
    QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
  }

  // The painter's own transform applies: a glyph drawn in a translated
  // painter lands where the same glyph lands at the translated coordinates.
  void followsThePainterTransform() {
    QImage moved(kPage, QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::transparent);
    {
      QPainter painter(&moved);
      painter.translate(20, 30);
      DrawGlyph(painter, table_, 3, 0, 0, 30, 42);
    }
    QImage direct(kPage, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::transparent);
    {
      QPainter painter(&direct);
      DrawGlyph(painter, table_, 3, 20, 30, 50, 72);
    }
    QCOMPARE(moved, direct);
  }
};

QTEST_GUILESS_MAIN(DrawGlyphTest)
#include "tst_drawglyph.moc"
