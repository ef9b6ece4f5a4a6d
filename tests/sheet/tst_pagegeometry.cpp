/*
 * Checks ComputePageGeometry on a 4800 x 6800 page for each per-sheet count with and without the
 * answer band, how a narrow page caps the glyph width, the cell and answer-slot positions computed
 * from a geometry, and which page sizes IsUsablePage refuses. The expected values are written as
 * the arithmetic that yields them, so a change in any measure shows which step moved.
 */
#include <QtTest>

#include "PageGeometry.h"

using namespace torimoa;

class TestPageGeometry : public QObject {
  Q_OBJECT

 private slots:
  // The 4800 x 6800 page, measure by measure, written as the arithmetic that
  // produces it.
  void measures_data() {
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QList<int>>("expected");
    // sideMargin, problemTop, bottomBand, usableHeight, rowPitch, columnWidth,
    // rowsPerColumn, columnCount, glyphHeight, glyphWidth, nameWidth,
    // smallGlyphHeight, smallGlyphWidth
    const int inner = 4800 - 2 * 240;
    // usableHeight is 6800 - 680 - 240 = 5880, and ten rows per column give a rowPitch of 588.
    QTest::newRow("30 without answers")
        << 30 << false
        << QList<int>{240, 680, 240, 5880, 588, inner / 3, 10, 3, 130, 92, 325, 78, 55};
    QTest::newRow("20 without answers")
        << 20 << false
        << QList<int>{240, 680, 240, 5880, 588, inner / 2, 10, 2, 130, 92, 325, 78, 55};
    QTest::newRow("10 without answers")
        << 10 << false << QList<int>{240, 680, 240, 5880, 588, inner, 10, 1, 130, 92, 325, 78, 55};
    // Five problems sit in one column of five rows, so the pitch doubles to 1176.
    QTest::newRow("5 without answers")
        << 5 << false << QList<int>{240, 680, 240, 5880, 1176, inner, 5, 1, 130, 92, 325, 78, 55};
    // The answer band raises the bottom band to 920, leaving 5200 and a pitch of 520, and every
    // glyph measure shrinks (130 to 115).
    QTest::newRow("30 with answers")
        << 30 << true
        << QList<int>{240, 680, 920, 5200, 520, inner / 3, 10, 3, 115, 81, 287, 69, 48};
    QTest::newRow("5 with answers")
        << 5 << true << QList<int>{240, 680, 920, 5200, 1040, inner, 5, 1, 115, 81, 287, 69, 48};
    // Other counts take the smallest grid that holds them.
    QTest::newRow("7 lays out as 10")
        << 7 << false << QList<int>{240, 680, 240, 5880, 588, inner, 10, 1, 130, 92, 325, 78, 55};
    QTest::newRow("0 lays out as 5")
        << 0 << false << QList<int>{240, 680, 240, 5880, 1176, inner, 5, 1, 130, 92, 325, 78, 55};
    QTest::newRow("1000 lays out as 30")
        << 1000 << false
        << QList<int>{240, 680, 240, 5880, 588, inner / 3, 10, 3, 130, 92, 325, 78, 55};
  }

  void measures() {
    QFETCH(int, perSheet);
    QFETCH(bool, answers);
    QFETCH(QList<int>, expected);
    const PageGeometry g = ComputePageGeometry({4800, 6800}, perSheet, answers);
    const QList<int> actual{g.sideMargin,     g.problemTop,  g.bottomBand,    g.usableHeight,
                            g.rowPitch,       g.columnWidth, g.rowsPerColumn, g.columnCount,
                            g.glyphHeight,    g.glyphWidth,  g.nameWidth,     g.smallGlyphHeight,
                            g.smallGlyphWidth};
    QCOMPARE(actual, expected);
  }

  void narrowPageCapsGlyphWidth() {
    // 15 × (134 × 101 / 142) = 1425 > columnWidth (1200 - 120) / 3 = 360.
    const PageGeometry g = ComputePageGeometry({1200, 6800}, 30, false);
    // The side margin here is 60, so (6800 - 680 - 60) / 45 = 134; that height would give
    // 15-glyph-wide cells far wider than the 360 column, so the width is capped at 360 / 15 = 24.
    QCOMPARE(g.glyphHeight, (6800 - 680 - 60) / 45);
    QCOMPARE(g.columnWidth, 360);
    QCOMPARE(g.glyphWidth, 360 / 15);
    QCOMPARE(g.smallGlyphWidth, (24 * 3) / 5);
  }

  void cellsAndAnswerSlots() {
    const PageGeometry plain = ComputePageGeometry({4800, 6800}, 30, false);
    // Columns and rows count from 1: column 2 starts one column width (1440) past the margin, and
    // row 3 starts two pitches below problemTop.
    QCOMPARE(CellLeft(plain, 2), 240 + 1440);
    QCOMPARE(RowTop(plain, 3), 680 + 2 * 588);
    // Consistent with ten rows a column: column 2, row 3 is (2 - 1) x 10 + 3 = 13.
    QCOMPARE(ProblemNumber(2, 3), 13);
    QCOMPARE(ProblemNumber(3, 10), 30);
    // 680 + 130 - 21 = 789 for the first row.
    QCOMPARE(DigitTop(plain, 1), 680 + 130 - 130 / 6);

    const PageGeometry withAnswers = ComputePageGeometry({4800, 6800}, 30, true);
    // 4560 split into ten slots of 456; slot 10 starts nine slots in, at 240 + 4104 = 4344.
    QCOMPARE(AnswerLeft(withAnswers, 10), 240 + (4560 / 10) * 9);
    // Slot 1 sits 115 + 23 below the band's top at 5880, at 6018; slot 3 adds two steps of 1560 /
    // 7 = 222, giving 6462.
    QCOMPARE(AnswerTop(withAnswers, 1), 6800 - 920 + 115 + 23);
    QCOMPARE(AnswerTop(withAnswers, 3), 6018 + ((3 * 520) / 7) * 2);
  }

  void unusablePages_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("usable");
    // A real A4 page passes; zero, negative, 99 wide and two billion high are all refused.
    QTest::newRow("A4 at 600 dpi") << 4960 << 7016 << true;
    QTest::newRow("zero") << 0 << 0 << false;
    QTest::newRow("negative") << -4800 << 6800 << false;
    QTest::newRow("tiny") << 99 << 6800 << false;
    QTest::newRow("absurd") << 4800 << 2000000000 << false;
  }

  void unusablePages() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, usable);
    QCOMPARE(IsUsablePage({width, height}), usable);
  }
};

QTEST_GUILESS_MAIN(TestPageGeometry)
#include "tst_pagegeometry.moc"
