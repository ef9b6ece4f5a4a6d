/*
 * Tests RandomSource's bounded draws: empty and negative ranges answer 0 yet still advance the
 * sequence and the draw count, results stay in [0, n) and cover it roughly evenly, and the full
 * int32 range is reached. It also checks that a fixed seed repeats across reseed, that clearing it
 * gives differing sequences, and that a script outlives reseed and then answers 0.
 */
#include <QtTest>

#include <array>

#include "RandomSource.h"

using namespace torimoa;

class TestRandomSource : public QObject {
  Q_OBJECT

 private slots:
  void emptyAndNegativeRangesAnswerZeroAndStillDraw() {
    RandomSource a;
    RandomSource b;
    a.seed(5);
    b.seed(5);
    // The last value is INT32_MIN, written this way because 2147483648 is not an int literal.
    for (const std::int32_t n : {0, -1, -2147483647 - 1}) {
      QCOMPARE(a.RandomBelow(n), 0);
      b.RandomBelow(1000);
    }
    // The sequence moved on exactly as far as three ordinary draws.
    QCOMPARE(a.RandomBelow(1000000), b.RandomBelow(1000000));
    // Three empty-range draws plus the one just compared; b's draws are counted on b alone.
    QCOMPARE(a.drawCount(), std::uint64_t{4});
  }

  void drawsStayInRangeAndCoverIt_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("20") << 20;
    QTest::newRow("97") << 97;
    QTest::newRow("999") << 999;
  }

  void drawsStayInRangeAndCoverIt() {
    QFETCH(int, n);
    RandomSource random;
    random.seed(42);
    std::vector<int> seen(static_cast<std::size_t>(n), 0);
    // 200 draws per value, so each count is expected near 200; n=1 gives exactly 200 zeros.
    const int draws = n * 200;
    for (int i = 0; i < draws; ++i) {
      const std::int32_t v = random.RandomBelow(n);
      QVERIFY(v >= 0 && v < n);
      ++seen[static_cast<std::size_t>(v)];
    }
    // Uniform: every value near 200 times (far looser than chance would ever need).
    for (const int count : seen) {
      QVERIFY2(count > 100 && count < 300, qPrintable(QString::number(count)));
    }
  }

  void largestRangeStaysInRange() {
    RandomSource random;
    random.seed(7);
    bool upperHalf = false;
    for (int i = 0; i < 1000; ++i) {
      const std::int32_t v = random.RandomBelow(2147483647);
      QVERIFY(v >= 0);
      // 1073741823 is half of 2147483647 rounded down; a value above it shows the draws are not
      // confined to the low half.
      upperHalf = upperHalf || v > 1073741823;
    }
    QVERIFY(upperHalf);
  }

  void fixedSeedRepeatsClockSeedDiffers() {
    RandomSource a;
    RandomSource b;
    a.setFixedSeed(123);
    b.setFixedSeed(123);
    a.reseed();
    b.reseed();
    for (int i = 0; i < 50; ++i) {
      QCOMPARE(a.RandomBelow(1 << 30), b.RandomBelow(1 << 30));
    }
    a.setFixedSeed(std::nullopt);
    b.setFixedSeed(std::nullopt);
    a.reseed();
    // The wait separates the two unfixed reseeds in time.
    QTest::qWait(2);
    b.reseed();
    bool differs = false;
    for (int i = 0; i < 8; ++i) {
      differs = differs || a.RandomBelow(1 << 30) != b.RandomBelow(1 << 30);
    }
    QVERIFY(differs);
  }

  void scriptReturnsGivenDrawsThenZero() {
    RandomSource random;
    const std::array<std::int32_t, 3> draws{4, 0, 19};
    random.script(draws);
    random.reseed();  // a generation reseeds; the script goes on
    QCOMPARE(random.RandomBelow(20), 4);
    QCOMPARE(random.RandomBelow(20), 0);
    QCOMPARE(random.RandomBelow(20), 19);
    QVERIFY(random.scriptExhausted());
    // Once the script is spent, draws answer 0 yet are still counted: three scripted draws plus
    // this one make 4.
    QCOMPARE(random.RandomBelow(20), 0);
    QCOMPARE(random.drawCount(), std::uint64_t{4});
  }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
