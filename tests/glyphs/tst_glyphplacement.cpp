// Where the ink of every picture lies at its source size: the sheet layouts
// place each picture in a rectangle of fixed proportions and rely on these
// positions (digits on a common baseline, signs about mid-height, the
// decimal point on the baseline, the circle round the problem number).

#include <QTest>

#include "FilledGlyphs.h"
#include "GlyphRender.h"

using namespace torimoa;
using namespace torimoa::test;

class GlyphPlacementTest : public QObject {
  Q_OBJECT

  // The pictures, parsed once for all the test functions.
  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();

  QImage Render(int k) const { return RenderGlyph(table_, k, SourceSize(*table_.entries[k])); }

  // Ink in the columns of the area, as runs of inked columns.
  static int ColumnRuns(const QImage& image, const QRect& area) {
    int runs = 0;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
      const bool inked = InkIn(image, QRect(x, area.top(), 1, area.height())) > 0;
      runs += (inked && !inRun) ? 1 : 0;
      inRun = inked;
    }
    return runs;
  }

 private slots:
  void everyPictureIsStrokesOnly_data() {
    QTest::addColumn<int>("k");
    for (int k = 0; k < glyph::kCount; ++k) {
      if (k != glyph::kEmpty) {
        QTest::addRow("entry %d", k) << k;
      }
    }
  }
  void everyPictureIsStrokesOnly() {
    QFETCH(int, k);
    const GlyphPicture* picture = table_.entries[k];
    QVERIFY(picture != nullptr);
    QVERIFY(!picture->inks.empty());
    for (const GlyphInk& ink : picture->inks) {
      // felt tip about 9 units, thin pen about 3, at the picture's own size
      const double width = ink.penWidth * picture->width / picture->frameWidth;
      QVERIFY2(width >= 2.5 && width <= 10.0, qPrintable(QString::number(width)));
    }
    // Only ink reaches the page: every pixel is clear or black.
    const QImage image = Render(k);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qRed(p) != 0 || qGreen(p) != 0 || qBlue(p) != 0) {
          QFAIL(qPrintable(QStringLiteral("coloured pixel at %1,%2").arg(x).arg(y)));
        }
      }
    }
  }

  // The ink's bounding box, rows and columns inclusive, within tolerance.
  // A left of -1 means "horizontally centred" instead of given columns.
  void inkBox_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("expected");  // from (left, top) to (right, bottom), inclusive
    QTest::addColumn<int>("tolerance");
    const auto box = [](int left, int top, int right, int bottom) {
      return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    for (int d = 0; d <= 9; ++d) {
      QTest::addRow("digit %d", d) << glyph::Digit(d) << box(-1, 10, -1, 133) << 3;
    }
    QTest::newRow("plus") << glyph::kPlus << box(-1, 27, -1, 118) << 3;
    QTest::newRow("minus") << glyph::kMinus << box(-1, 65, -1, 72) << 2;
    QTest::newRow("multiplication") << glyph::kMultiply << box(-1, 36, -1, 104) << 3;
    QTest::newRow("division") << glyph::kDivide << box(-1, 36, -1, 104) << 3;
    QTest::newRow("equals") << glyph::kEquals << box(-1, 57, -1, 88) << 3;
    QTest::newRow("opening parenthesis") << glyph::kOpenParenthesis << box(4, 2, 31, 110) << 3;
    QTest::newRow("closing parenthesis") << glyph::kCloseParenthesis << box(4, 2, 31, 110) << 3;
    QTest::newRow("name label") << glyph::kNameLabel << box(4, 3, 259, 102) << 5;
    QTest::newRow("decimal point") << glyph::kDecimalPoint << box(-1, 118, -1, 134) << 2;
    QTest::newRow("answer box") << glyph::kAnswerBox << box(2, 2, 149, 73) << 2;
    for (int n = 1; n <= glyph::kMaxCircled; ++n) {
      QTest::addRow("circled %d", n) << glyph::Circled(n) << box(4, 24, 97, 118) << 3;
    }
  }
  void inkBox() {
    QFETCH(int, k);
    QFETCH(QRect, expected);
    QFETCH(int, tolerance);
    const QImage image = Render(k);
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    const auto near = [tolerance](int actual, int wanted) {
      return std::abs(actual - wanted) <= tolerance;
    };
    const QString found = QStringLiteral("ink from (%1, %2) to (%3, %4)")
                              .arg(ink.left())
                              .arg(ink.top())
                              .arg(ink.right())
                              .arg(ink.bottom());
    QVERIFY2(near(ink.top(), expected.top()), qPrintable(found));
    QVERIFY2(near(ink.bottom(), expected.bottom()), qPrintable(found));
    if (expected.left() < 0) {
      // Centred: as much white on the left as on the right.
      const int leftMargin = ink.left();
      const int rightMargin = image.width() - 1 - ink.right();
      QVERIFY2(std::abs(leftMargin - rightMargin) <= 2 * tolerance, qPrintable(found));
    } else {
      QVERIFY2(near(ink.left(), expected.left()), qPrintable(found));
      QVERIFY2(near(ink.right(), expected.right()), qPrintable(found));
    }
  }

  void digitsAreReadableWidths_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::newRow("1 is narrow but has its flag") << 1 << 16 << 34;
    for (const int d : {0, 2, 3, 4, 5, 6, 7, 8, 9}) {
      QTest::addRow("%d", d) << d << 44 << 70;
    }
  }
  void digitsAreReadableWidths() {
    QFETCH(int, d);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    const QRect ink = InkBounds(Render(glyph::Digit(d)));
    QVERIFY2(ink.width() >= minWidth && ink.width() <= maxWidth,
             qPrintable(QString::number(ink.width())));
  }

  void minusIsLevelWithTheMiddleOfPlus() {
    const QImage plus = Render(glyph::kPlus);
    // The plus sign's bar is its row with the most ink.
    int barRow = 0;
    int most = 0;
    for (int y = 0; y < plus.height(); ++y) {
      const int count = InkIn(plus, QRect(0, y, plus.width(), 1));
      if (count > most) {
        most = count;
        barRow = y;
      }
    }
    const QRect minus = InkBounds(Render(glyph::kMinus));
    QVERIFY2(barRow >= minus.top() && barRow <= minus.bottom(),
             qPrintable(QString::number(barRow)));
  }

  // A point, not a comma: a filled round dot, heavier than a digit's stroke
  // and far smaller than a digit, standing on the digits' baseline.
  void decimalPointIsARoundDot() {
    constexpr int kScale = 4;  // finer pixels for the shape
    const GlyphPicture& picture = *table_.entries[glyph::kDecimalPoint];
    const QImage image = RenderGlyph(table_, glyph::kDecimalPoint, SourceSize(picture) * kScale);
    const QRect dot = InkBounds(image);
    QVERIFY(!dot.isEmpty());
    const QString found = QStringLiteral("dot of %1 x %2 at (%3, %4)")
                              .arg(dot.width())
                              .arg(dot.height())
                              .arg(dot.left())
                              .arg(dot.top());
    // Round: as wide as high, and filling its box as a disc does (pi / 4);
    // a slanted tick fills a taller box and only about half of it.
    const double ratio = static_cast<double>(std::max(dot.width(), dot.height())) /
                         std::min(dot.width(), dot.height());
    QVERIFY2(ratio <= 1.15, qPrintable(found));
    const double filled = static_cast<double>(InkIn(image, dot)) / (dot.width() * dot.height());
    QVERIFY2(filled >= 0.72 && filled <= 0.85,
             qPrintable(found + QStringLiteral(", filled %1").arg(filled)));
    // Not a speck, not a blob: 12 to 20 units across, where a digit's
    // stroke is about 9 and a digit 123 high.
    QVERIFY2(dot.height() >= 12 * kScale && dot.height() <= 20 * kScale, qPrintable(found));
    // Its bottom level with the bottom of a digit's ink.
    const int k = glyph::Digit(0);
    const QRect zero = InkBounds(RenderGlyph(table_, k, SourceSize(*table_.entries[k]) * kScale));
    QVERIFY2(std::abs(dot.bottom() - zero.bottom()) <= 2 * kScale, qPrintable(found));
  }

  void parenthesesBowOutwards_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("opening");
    QTest::newRow("opening") << glyph::kOpenParenthesis << true;
    QTest::newRow("closing") << glyph::kCloseParenthesis << false;
  }
  void parenthesesBowOutwards() {
    QFETCH(int, k);
    QFETCH(bool, opening);
    const QImage image = Render(k);
    const QRect ink = InkBounds(image);
    const auto rowCentre = [&image](int y) {
      return InkBounds(image, QRect(0, y, image.width(), 1)).center().x();
    };
    const int middle = rowCentre(ink.center().y());
    const int top = rowCentre(ink.top() + 4);
    const int bottom = rowCentre(ink.bottom() - 4);
    if (opening) {
      QVERIFY(middle + 10 < top && middle + 10 < bottom);
    } else {
      QVERIFY(middle > top + 10 && middle > bottom + 10);
    }
  }

  void answerBoxIsAnOutlineAlongTheEdges() {
    const QImage image = Render(glyph::kAnswerBox);
    const QRect inside = image.rect().adjusted(8, 8, -8, -8);
    QCOMPARE(InkIn(image, inside), 0);
    // Ink along each edge, at its middle and near its ends.
    for (const double f : {0.1, 0.5, 0.9}) {
      const int x = static_cast<int>(image.width() * f);
      const int y = static_cast<int>(image.height() * f);
      QVERIFY(InkIn(image, QRect(x, 0, 1, 8)) > 0);
      QVERIFY(InkIn(image, QRect(x, image.height() - 8, 1, 8)) > 0);
      QVERIFY(InkIn(image, QRect(0, y, 8, 1)) > 0);
      QVERIFY(InkIn(image, QRect(image.width() - 8, y, 8, 1)) > 0);
    }
  }

  void circledNumbersHoldTheirDigitsInsideTheCircle_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= glyph::kMaxCircled; ++n) {
      QTest::addRow("%d", n) << n;
    }
  }
  void circledNumbersHoldTheirDigitsInsideTheCircle() {
    QFETCH(int, n);
    const QImage image = Render(glyph::Circled(n));
    // Ink of the number, well inside the circle (radius about 46 round
    // (50.5, 71)); the circle's own ink is outside this square.
    const QRect inner(22, 44, 58, 56);
    const QRect number = InkBounds(image, inner);
    QVERIFY(!number.isEmpty());
    QVERIFY2(number.height() >= 36, qPrintable(QString::number(number.height())));
    QVERIFY(std::abs(number.center().x() - 50) <= 5);
    QVERIFY(std::abs(number.center().y() - 71) <= 5);
    // The circle: ink on the four sides of the centre near radius 46.
    QVERIFY(InkIn(image, QRect(48, 23, 5, 6)) > 0);
    QVERIFY(InkIn(image, QRect(48, 113, 5, 6)) > 0);
    QVERIFY(InkIn(image, QRect(3, 69, 6, 5)) > 0);
    QVERIFY(InkIn(image, QRect(92, 69, 6, 5)) > 0);
    // Two-digit numbers stand side by side: two separate groups of columns.
    const int runs = ColumnRuns(image, number);
    if (n >= 10) {
      QVERIFY2(runs >= 2, qPrintable(QString::number(runs)));
    } else {
      QVERIFY(number.width() <= 34);
    }
  }
};

QTEST_GUILESS_MAIN(GlyphPlacementTest)
#include "tst_glyphplacement.moc"
