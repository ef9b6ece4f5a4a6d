// What lands on a sheet, call by call, for the worked layouts. Expected
// rectangles are written as the arithmetic of the layout where that is clearer
// than the bare number.

#include <QtTest>

#include "AnswerDrawing.h"
#include "CanvasToString.h"
#include "DecimalDrawing.h"
#include "DecimalRow.h"
#include "DigitDrawing.h"
#include "GlyphIndex.h"
#include "PageGeometry.h"
#include "ProblemLine.h"
#include "RecordingCanvas.h"
#include "SheetHeader.h"

using namespace torimoa;
using torimoa::test::DecimalRow;

using Glyphs = std::vector<GlyphCall>;
using Lines = std::vector<LineCall>;
using IndexAndLeft = QList<std::pair<int, int>>;
Q_DECLARE_METATYPE(Glyphs)
Q_DECLARE_METATYPE(torimoa::PageSize)

namespace {

constexpr std::int32_t B = kBlankMarker;
constexpr std::int32_t D = kDecimalBlankMarker;

const PageGeometry kPlain10 = ComputePageGeometry({4800, 6800}, 10, false);   // h 130, w 92
const PageGeometry kAnswers10 = ComputePageGeometry({4800, 6800}, 10, true);  // h 115, w 81
const PageGeometry kAnswers30 = ComputePageGeometry({4800, 6800}, 30, true);

// A geometry with a 30 × 42 glyph cell and cells from x = 0, for decimal lines.
PageGeometry Cell30() {
  PageGeometry g = ComputePageGeometry({4800, 6800}, 10, false);
  g.sideMargin = 0;
  g.glyphWidth = 30;
  g.glyphHeight = 42;
  return g;
}

}  // namespace

class TestSheetDrawing : public QObject {
  Q_OBJECT

 private slots:
  void digits_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("digits");
    QTest::newRow("7") << 7 << QList<int>{7};
    QTest::newRow("40") << 40 << QList<int>{4, 0};
    QTest::newRow("975") << 975 << QList<int>{9, 7, 5};
    QTest::newRow("1000") << 1000 << QList<int>{1, 0, 0, 0};
    QTest::newRow("9999") << 9999 << QList<int>{9, 9, 9, 9};
  }

  void digits() {
    QFETCH(int, value);
    QFETCH(QList<int>, digits);
    RecordingCanvas canvas;
    const int end = DrawDigits(canvas, value, 100, 50, 20, 30);
    QCOMPARE(end, 100 + 20 * static_cast<int>(digits.size()));
    QCOMPARE(canvas.glyphs.size(), static_cast<std::size_t>(digits.size()));
    for (int i = 0; i < digits.size(); ++i) {
      QCOMPARE(canvas.glyphs[static_cast<std::size_t>(i)],
               (GlyphCall{digits[i], 100 + 20 * i, 50, 120 + 20 * i, 80}));
    }
  }

  void fractions() {
    // cw 81, ch 115 at (422, 680): the sizes of a sheet with answers.
    RecordingCanvas twoFifths;
    QCOMPARE(DrawFraction(twoFifths, 422, 680, 2, 5, 81, 115), 584);
    QCOMPARE(twoFifths.glyphs, (Glyphs{{5, 462, 852, 543, 967}, {2, 462, 680, 543, 795}}));
    QCOMPARE(twoFifths.lines, (Lines{{2, 442, 823, 564, 823}}));

    RecordingCanvas oneTenth;
    QCOMPARE(DrawFraction(oneTenth, 422, 680, 1, 10, 81, 115), 665);
    QCOMPARE(oneTenth.glyphs,
             (Glyphs{{1, 462, 852, 543, 967}, {0, 543, 852, 624, 967}, {1, 503, 680, 584, 795}}));
    QCOMPARE(oneTenth.lines, (Lines{{2, 442, 823, 645, 823}}));

    // A numerator as long as the denominator stands in the same columns.
    RecordingCanvas elevenTwelfths;
    DrawFraction(elevenTwelfths, 422, 680, 11, 12, 81, 115);
    QCOMPARE(elevenTwelfths.glyphs[2].left, elevenTwelfths.glyphs[0].left);
    QCOMPARE(elevenTwelfths.glyphs[3].left, elevenTwelfths.glyphs[1].left);

    // Answer size: 7/10 with cw 48, ch 69 at (381, 6018).
    RecordingCanvas small;
    DrawFraction(small, 381, 6018, 7, 10, 48, 69);
    QCOMPARE(
        small.glyphs,
        (Glyphs{{1, 405, 6121, 453, 6190}, {0, 453, 6121, 501, 6190}, {7, 429, 6018, 477, 6087}}));
    QCOMPARE(small.lines, (Lines{{2, 393, 6104, 513, 6104}}));
  }

  void nameHeader() {
    RecordingCanvas canvas;
    DrawNameHeader(canvas, ComputePageGeometry({4800, 6800}, 30, false));
    QCOMPARE(canvas.glyphs, (Glyphs{{glyph::kNameLabel, 2075, 240, 2400, 370},
                                    {glyph::kOpenParenthesis, 2465, 175, 2508, 435},
                                    {glyph::kCloseParenthesis, 4495, 175, 4538, 435}}));
  }

  void problemLines_data() {
    QTest::addColumn<bool>("answers");
    QTest::addColumn<ProblemRow>("row");
    QTest::addColumn<Glyphs>("glyphs");
    QTest::addColumn<Lines>("lines");

    // Without answers (h 130, w 92), cell 1: □ + 25 = 42, hidden 17.
    QTest::newRow("□ + 25 = 42") << false
                                 << ProblemRow{B, 0, 1, 25, 0, 1, 11, 17, 0, 1, 42, 0, 1, 15, 0, 0}
                                 << Glyphs{{23, 240, 789, 332, 919},  {21, 355, 724, 723, 984},
                                           {11, 746, 778, 838, 908},  {2, 861, 789, 953, 919},
                                           {5, 953, 789, 1045, 919},  {15, 1068, 778, 1160, 908},
                                           {4, 1183, 789, 1275, 919}, {2, 1275, 789, 1367, 919}}
                                 << Lines{};
    // With answers (h 115, w 81): 1 2/5 + □ = 3 1/10, hidden 1 7/10: the large box.
    QTest::newRow("1 2/5 + □ = 3 1/10")
        << true << ProblemRow{1, 2, 5, B, 0, 1, 11, 1, 7, 10, 3, 1, 10, 15, 0, 0}
        << Glyphs{{23, 240, 776, 321, 891},   {1, 341, 776, 422, 891},   {5, 462, 852, 543, 967},
                  {2, 462, 680, 543, 795},    {11, 604, 766, 685, 881},  {21, 705, 647, 1110, 992},
                  {15, 1130, 767, 1211, 882}, {3, 1231, 776, 1312, 891}, {1, 1352, 852, 1433, 967},
                  {0, 1433, 852, 1514, 967},  {1, 1393, 680, 1474, 795}}
        << Lines{{2, 442, 823, 564, 823}, {2, 1332, 823, 1535, 823}};
    // A whole-number hidden value gets the small box even in a fraction set;
    // 3/4 has no whole digits; a whole-number term 2 0/8 shows no bar.
    QTest::newRow("□ + 3/4 = 2 0/8 hiding a whole number")
        << true << ProblemRow{B, 0, 1, 0, 3, 4, 11, 1, 0, 4, 2, 0, 8, 15, 0, 0}
        << Glyphs{{23, 240, 776, 321, 891},
                  // four cells, half a glyph above and below the digit band (776 .. 891)
                  {21, 341, 776 - 57, 341 + 4 * 81, 891 + 57},
                  // after a whole-number term the sign's top is T + h - h/4
                  {11, 665 + 20, 680 + 115 - 28, 685 + 81, 680 + 115 - 28 + 115},
                  // 3/4 from x = 786: digits half a cell in, bar a quarter cell out
                  {4, 786 + 40, 852, 867 + 40, 967},
                  {3, 786 + 40, 680, 867 + 40, 795},
                  // after a fraction the sign's top is T + h + h/4 - h/2
                  {15, 786 + 162 + 20, 680 + 115 + 28 - 57, 968 + 81, 766 + 115},
                  {2, 968 + 101, 776, 1069 + 81, 891}}
        << Lines{{2, 786 + 20, 823, 786 + 162 - 20, 823}};
    // An unknown operator code leaves its cell empty but still moves on; a
    // row without a sign code ends after the second term.
    QTest::newRow("unknown operator, no sign")
        << false << ProblemRow{7, 0, 1, 8, 0, 1, 13, 0, 0, 0, 56, 0, 1, 0, 0, 0}
        << Glyphs{{23, 240, 789, 332, 919}, {7, 355, 789, 447, 919}, {8, 585, 789, 677, 919}}
        << Lines{};
    QTest::newRow("all-zero row: the circled number only")
        << false << ProblemRow{} << Glyphs{{23, 240, 789, 332, 919}} << Lines{};
  }

  void problemLines() {
    QFETCH(bool, answers);
    QFETCH(ProblemRow, row);
    QFETCH(Glyphs, glyphs);
    QFETCH(Lines, lines);
    RecordingCanvas canvas;
    DrawProblemLine(canvas, answers ? kAnswers10 : kPlain10, 1, 1, row);
    QCOMPARE(canvas.glyphs, glyphs);
    QCOMPARE(canvas.lines, lines);
  }

  // The widest integer lines, a four-digit term, the box and a four-digit
  // result, stay inside their cells on every page a teacher prints on, at
  // every count, with and without the answer band; with the usual 15 glyphs
  // to a cell they would run into the next column's number on A4.
  void fourDigitLinesStayInTheirCells_data() {
    QTest::addColumn<PageSize>("page");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<bool>("answers");
    const std::array<std::pair<const char*, PageSize>, 5> pages{{
        {"A4", {4958, 7016}},            // the PDF's page at 600 dpi
        {"A4 printer", {4760, 6776}},    // less a printer's margins
        {"B5", {4298, 6070}},            // JIS B5
        {"A4 landscape", {7016, 4958}},  // three columns of a wide page
        {"A3", {7016, 9921}},
    }};
    for (const auto& [name, page] : pages) {
      for (const int perSheet : {5, 10, 20, 30}) {
        for (const bool answers : {false, true}) {
          QTest::addRow("%s %d %s", name, perSheet, answers ? "answers" : "plain")
              << page << perSheet << answers;
        }
      }
    }
  }

  void fourDigitLinesStayInTheirCells() {
    QFETCH(PageSize, page);
    QFETCH(int, perSheet);
    QFETCH(bool, answers);
    const PageGeometry g = ComputePageGeometry(page, perSheet, answers, kFourDigitCellGlyphs);
    const std::array<ProblemRow, 3> widest{{
        {9998, 0, 1, B, 0, 1, 11, 1, 0, 1, 9999, 0, 1, 15, 0, 0},     // 9998 + □ = 9999
        {B, 0, 1, 1001, 0, 1, 12, 9999, 0, 1, 8998, 0, 1, 15, 0, 0},  // □ - 1001 = 8998
        {9999, 0, 1, B, 0, 1, 12, 1001, 0, 1, 8998, 0, 1, 15, 0, 0},  // 9999 - □ = 8998
    }};
    for (std::int32_t column = 1; column <= g.columnCount; ++column) {
      const std::int32_t left = CellLeft(g, column);
      const std::int32_t right = left + g.columnWidth;
      for (const ProblemRow& row : widest) {
        RecordingCanvas canvas;
        DrawProblemLine(canvas, g, column, g.rowsPerColumn, row);
        QCOMPARE(canvas.glyphs.size(), std::size_t{12});  // circle, 4, sign, box, sign, 4
        for (const GlyphCall& glyph : canvas.glyphs) {
          QVERIFY2(glyph.left >= left && glyph.right <= right,
                   qPrintable(QStringLiteral("column %1: glyph %2 at %3..%4, cell %5..%6")
                                  .arg(column)
                                  .arg(glyph.k)
                                  .arg(glyph.left)
                                  .arg(glyph.right)
                                  .arg(left)
                                  .arg(right)));
        }
      }
    }
    QVERIFY(2 * g.sideMargin + g.columnCount * g.columnWidth <= g.pageWidth);
  }

  void fourDigitLinesNeedTheWiderCell() {
    const PageGeometry g = ComputePageGeometry({4958, 7016}, 30, false);
    RecordingCanvas canvas;
    DrawProblemLine(canvas, g, 1, 1, {9998, 0, 1, B, 0, 1, 11, 1, 0, 1, 9999, 0, 1, 15, 0, 0});
    QVERIFY(canvas.glyphs.back().right > CellLeft(g, 2));
  }

  void answers_data() {
    QTest::addColumn<ProblemRow>("row");
    QTest::addColumn<Glyphs>("glyphs");
    QTest::addColumn<Lines>("lines");
    QTest::newRow("1 7/10") << ProblemRow{1, 2, 5, B, 0, 1, 11, 1, 7, 10, 3, 1, 10, 15, 0, 0}
                            << Glyphs{{23, 240, 6053, 304, 6145},
                                      {1, 333, 6076, 381, 6145},
                                      {1, 405, 6121, 453, 6190},
                                      {0, 453, 6121, 501, 6190},
                                      {7, 429, 6018, 477, 6087}}
                            << Lines{{2, 393, 6104, 513, 6104}};
    QTest::newRow("17") << ProblemRow{B, 0, 1, 25, 0, 1, 11, 17, 0, 1, 42, 0, 1, 15, 0, 0}
                        << Glyphs{{23, 240, 6053, 304, 6145},
                                  {1, 333, 6076, 381, 6145},
                                  {7, 381, 6076, 429, 6145}}
                        << Lines{};
    QTest::newRow("5/12 starts right after the gap")
        << ProblemRow{B, 0, 1, 0, 1, 4, 11, 0, 5, 12, 0, 2, 3, 15, 0, 0}
        << Glyphs{{23, 240, 6053, 304, 6145},
                  {1, 333 + 24, 6121, 381 + 24, 6190},
                  {2, 381 + 24, 6121, 429 + 24, 6190},
                  {5, 333 + 24 + 24, 6018, 381 + 24 + 24, 6087}}
        << Lines{{2, 333 + 12, 6104, 333 + 3 * 48 - 12, 6104}};
    // A blank hiding 0 shows the digit 0 in the whole-part cell, whichever
    // term is blank; a row with no blank (past the generated ones) does not.
    const Glyphs zero{{23, 240, 6053, 304, 6145}, {0, 333, 6076, 381, 6145}};
    QTest::newRow("integer 0: □ + 25 = 25")
        << ProblemRow{B, 0, 1, 25, 0, 1, 11, 0, 0, 1, 25, 0, 1, 15, 0, 0} << zero << Lines{};
    QTest::newRow("fraction 0: 1 2/5 - □ = 1 2/5")
        << ProblemRow{1, 2, 5, B, 0, 1, 12, 0, 0, 5, 1, 2, 5, 15, 0, 0} << zero << Lines{};
    QTest::newRow("all-zero row: the circled number only")
        << ProblemRow{} << Glyphs{{23, 240, 6053, 304, 6145}} << Lines{};
  }

  void answers() {
    QFETCH(ProblemRow, row);
    QFETCH(Glyphs, glyphs);
    QFETCH(Lines, lines);
    RecordingCanvas canvas;
    DrawAnswer(canvas, kAnswers10, 1, 1, row);
    QCOMPARE(canvas.glyphs, glyphs);
    QCOMPARE(canvas.lines, lines);
  }

  void answerSlotOfTheLastCell() {
    RecordingCanvas canvas;
    DrawAnswerNumber(canvas, kAnswers30, 3, 10);
    QCOMPARE(canvas.glyphs, (Glyphs{{glyph::Circled(30), 4344, 6497, 4408, 6589}}));
  }

  void decimalNumbers_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("drawn");  // glyph indices, 19 for the point
    QTest::addColumn<int>("penAfter");
    QTest::newRow("3.47") << 34700 << QList<int>{3, 19, 4, 7} << 100;
    QTest::newRow("5.8") << 58000 << QList<int>{5, 19, 8} << 70;
    QTest::newRow("3") << 30000 << QList<int>{3} << 40;
    QTest::newRow("0.01") << 100 << QList<int>{0, 19, 0, 1} << 100;
    QTest::newRow("12.05") << 120500 << QList<int>{1, 2, 19, 0, 5} << 130;
    QTest::newRow("99.6004") << 996004 << QList<int>{9, 9, 19, 6, 0, 0, 4} << 190;
    QTest::newRow("0") << 0 << QList<int>{0} << 40;
    QTest::newRow("999.9999") << 9999999 << QList<int>{9, 9, 9, 19, 9, 9, 9, 9} << 220;
    QTest::newRow("1000") << 10000000 << QList<int>{1, 0, 0, 0} << 130;
    QTest::newRow("10") << 100000 << QList<int>{1, 0} << 70;
    QTest::newRow("9.9999") << 99999 << QList<int>{9, 19, 9, 9, 9, 9} << 160;
    QTest::newRow("1.0001") << 10001 << QList<int>{1, 19, 0, 0, 0, 1} << 160;
  }

  void decimalNumbers() {
    QFETCH(int, value);
    QFETCH(QList<int>, drawn);
    QFETCH(int, penAfter);
    RecordingCanvas canvas;
    QCOMPARE(DrawDecimalNumber(canvas, value, 0, 7, 30, 42), penAfter);
    QList<int> indices;
    int x = 0;
    for (const auto& g : canvas.glyphs) {
      indices.push_back(g.k);
      // Glyphs stand side by side from the pen: a digit 30 wide, the point 10.
      const int width = g.k == glyph::kDecimalPoint ? 10 : 30;
      QCOMPARE(g.left, x);
      QCOMPARE(g.right, x + width);
      QCOMPARE(g.top, 7);
      QCOMPARE(g.bottom, 49);
      x += width;
    }
    QCOMPARE(indices, drawn);
  }

  void wholeAndDecimalShareTheUnitsCell() {
    RecordingCanvas three;
    RecordingCanvas threeAndHalf;
    const int after = DrawDecimalNumber(three, 30000, 0, 0, 30, 42);
    DrawDecimalNumber(threeAndHalf, 35000, 0, 0, 30, 42);
    QCOMPARE(three.glyphs[0], threeAndHalf.glyphs[0]);
    QCOMPARE(after, threeAndHalf.glyphs[2].left);
  }

  void decimalLines_data() {
    QTest::addColumn<ProblemRow>("row");
    QTest::addColumn<QList<int>>("signLefts");  // left edges of the operator and the equals sign
    QTest::addColumn<int>("resultLeft");
    // gw 30: gaps of 7 after the circled number, a drawn first operand and a
    // sign; 15 after a box; none after a drawn second operand.
    QTest::newRow("3.47 + □ = 9.27")
        << DecimalRow(34700, 11, D, 58000, 92700) << QList<int>{144, 316} << 353;
    QTest::newRow("99.6004 ÷ 9.98 = 9.98")
        << DecimalRow(996004, 2, 99800, 0, 99800) << QList<int>{234, 371} << 408;
    QTest::newRow("□ × 2.5 = 3.1") << DecimalRow(D, 1, 25000, 12400, 31000)
                                   << QList<int>{37 + 120 + 15, 172 + 37 + 70} << 279 + 37;
    QTest::newRow("3 + □ keeps the point's gap")
        << DecimalRow(30000, 11, D, 5000, 35000) << QList<int>{37 + 30 + 10 + 7, 84 + 37 + 135}
        << 256 + 37;
  }

  void decimalLines() {
    QFETCH(ProblemRow, row);
    QFETCH(QList<int>, signLefts);
    QFETCH(int, resultLeft);
    RecordingCanvas canvas;
    const PageGeometry g = Cell30();
    DrawDecimalLine(canvas, g, row, 1, 1);
    const int y = DigitTop(g, 1);
    QList<int> signs;
    int box = 0;
    for (const auto& call : canvas.glyphs) {
      if (call.k == glyph::kPlus || call.k == glyph::kMultiply || call.k == glyph::kDivide ||
          call.k == glyph::kEquals) {
        signs.push_back(call.left);
        QCOMPARE(call.top, y);
        QCOMPARE(call.bottom, y + 42);
      }
      if (call.k == glyph::kAnswerBox) {
        ++box;
        QCOMPARE(call.right - call.left, 120);
        QCOMPARE(call.top, y - 21);
        QCOMPARE(call.bottom, y + 42 + 21);
      }
    }
    QCOMPARE(box, row[0] == D || row[3] == D ? 1 : 0);
    QCOMPARE(signs, signLefts);
    const auto& circled = canvas.glyphs.front();
    QCOMPARE(circled, (GlyphCall{glyph::Circled(1), 0, y, 30, y + 42}));
    // The result's first digit follows the equals sign.
    const auto equals = std::find_if(canvas.glyphs.begin(), canvas.glyphs.end(),
                                     [](const GlyphCall& c) { return c.k == glyph::kEquals; });
    QVERIFY(equals + 1 < canvas.glyphs.end());
    QCOMPARE((equals + 1)->left, resultLeft);
  }

  void decimalLineOfZeros() {
    RecordingCanvas canvas;
    DrawDecimalLine(canvas, Cell30(), ProblemRow{}, 1, 1);
    QCOMPARE(canvas.glyphs.size(), std::size_t{1});
  }

  void decimalAnswers_data() {
    QTest::addColumn<ProblemRow>("row");
    QTest::addColumn<IndexAndLeft>("glyphs");  // index, left
    const auto hiding = [](std::int32_t hidden) { return DecimalRow(D, 11, 35000, hidden, 35000); };
    QTest::newRow("3.47") << hiding(34700) << IndexAndLeft{{3, 333}, {19, 381}, {4, 397}, {7, 445}};
    QTest::newRow("0.01") << hiding(100) << IndexAndLeft{{0, 333}, {19, 381}, {0, 397}, {1, 445}};
    QTest::newRow("3 has no point") << hiding(30000) << IndexAndLeft{{3, 333}};
    // A blank hiding 0 shows "0" where a value starts, first or second term.
    QTest::newRow("□ + 3.5 = 3.5 shows 0") << hiding(0) << IndexAndLeft{{0, 333}};
    QTest::newRow("3.5 - □ = 3.5 shows 0")
        << DecimalRow(35000, 12, D, 0, 35000) << IndexAndLeft{{0, 333}};
    QTest::newRow("all-zero row shows nothing") << ProblemRow{} << IndexAndLeft{};
  }

  void decimalAnswers() {
    QFETCH(ProblemRow, row);
    QFETCH(IndexAndLeft, glyphs);
    RecordingCanvas canvas;
    DrawDecimalAnswer(canvas, kAnswers10, row, 1, 1);
    IndexAndLeft actual;
    for (const auto& g : canvas.glyphs) {
      actual.push_back({g.k, g.left});
      QCOMPARE(g.top, 6018 + 69 - 11);
      QCOMPARE(g.bottom, 6145);
    }
    QCOMPARE(actual, glyphs);
  }
};

QTEST_GUILESS_MAIN(TestSheetDrawing)
#include "tst_sheetdrawing.moc"
