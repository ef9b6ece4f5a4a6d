/*
 * Tests the problem table's clear and shuffle routines on a heap-made ProblemStore whose rows 1..N
 * each hold their own number, so RowOrder can read the permutation back. The shuffle cases run
 * under three seeds and under a scripted RandomSource. They check the resulting order, that rows
 * past problemCount stay untouched, and how many draws were taken.
 */
#include <QtTest>

#include <memory>

#include "MarkLog.h"

#include "ProblemRowToString.h"
#include "ProblemTable.h"

using namespace torimoa;

namespace {

// Row n holds n in every slot, so a permutation is easy to read back.
void FillRows(ProblemStore& store, std::int32_t count) {
  for (std::int32_t n = 1; n <= count; ++n) {
    store.table.row(n).fill(n);
  }
  // The shuffle reads its length from problemCount, so it must match the filled rows.
  store.problemCount = count;
}

// Reads each row's first slot as its original number; answers an empty vector if any row holds
// mixed values, which no expected order of one or more rows can match.
std::vector<std::int32_t> RowOrder(const ProblemStore& store, std::int32_t count) {
  std::vector<std::int32_t> order;
  for (std::int32_t n = 1; n <= count; ++n) {
    const ProblemRow& row = store.table.row(n);
    for (const std::int32_t v : row) {
      if (v != row[0]) {
        return {};  // a row was torn apart
      }
    }
    order.push_back(row[0]);
  }
  return order;
}

}  // namespace

class TestProblemTable : public QObject {
  Q_OBJECT

 private slots:
  // Clearing zeroes every row from 1 to kTableRows, leaves rowCount and problemCount as they were,
  // and logs exactly one Idle mark.
  void clearZeroesEveryRowKeepsCountersAndErasesMark() {
    auto store = std::make_unique<ProblemStore>();
    FillRows(*store, 5);
    store->table.row(kTableRows).fill(7);
    store->rowCount = 3;
    MarkLog log;
    ClearSet(*store, log);
    QCOMPARE(store->table.row(1), ProblemRow{});
    QCOMPARE(store->table.row(kTableRows), ProblemRow{});
    QCOMPARE(store->rowCount, 3);
    QCOMPARE(store->problemCount, 5);
    QCOMPARE(log.marks, std::vector<StatusMark>{StatusMark::Idle});
  }

  void shuffle_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<std::int32_t>>("expected");
    // Partners come only from rows 1 .. N-2, so small sets end in fixed orders.
    QTest::newRow("N=0 nothing to do") << 0 << std::vector<std::int32_t>{};
    QTest::newRow("N=1 stays in place") << 1 << std::vector<std::int32_t>{1};
    // Partner = draw + 1 with draws below N-2: for N=2 the empty range answers 0, so the partner
    // is row 1; i=1 swaps with itself and i=2 swaps with row 1, giving 2,1.
    QTest::newRow("N=2 always exchanged") << 2 << std::vector<std::int32_t>{2, 1};
    // N=3: the only partner is row 1, so 1 2 3 stays 1 2 3, then becomes 2 1 3, then 3 1 2.
    QTest::newRow("N=3 a,b,c becomes c,a,b") << 3 << std::vector<std::int32_t>{3, 1, 2};
  }

  void shuffle() {
    QFETCH(int, count);
    QFETCH(std::vector<std::int32_t>, expected);
    // All three seeds must give the same order, since with N at most 3 every draw has at most one
    // outcome.
    for (const std::uint64_t seed : {1ULL, 2ULL, 99ULL}) {
      auto store = std::make_unique<ProblemStore>();
      FillRows(*store, count);
      store->table.row(count + 1).fill(-1);  // beyond problemCount: never touched
      RandomSource random;
      random.seed(seed);
      random.resetDrawCount();
      ReshuffleSet(*store, random);
      QCOMPARE(RowOrder(*store, count), expected);
      QCOMPARE(store->table.row(count + 1)[0], -1);
      // One draw per row, including rows whose partner range is empty; N=0 draws none.
      QCOMPARE(random.drawCount(), static_cast<std::uint64_t>(count));
    }
  }

  void shuffleNegativeCountDoesNothing() {
    auto store = std::make_unique<ProblemStore>();
    FillRows(*store, 3);
    // A negative count must neither move rows nor draw.
    store->problemCount = -4;
    RandomSource random;
    random.resetDrawCount();
    ReshuffleSet(*store, random);
    QCOMPARE(RowOrder(*store, 3), (std::vector<std::int32_t>{1, 2, 3}));
    QCOMPARE(random.drawCount(), std::uint64_t{0});
  }

  void shuffleUsesScriptedPartnersAndKeepsRowsWhole() {
    // N = 5: partners from 1 .. 3. Scripted draws 2, 0, 1, 0, 2 give partners 3, 1, 2, 1, 3.
    auto store = std::make_unique<ProblemStore>();
    FillRows(*store, 5);
    RandomSource random;
    const std::array<std::int32_t, 5> draws{2, 0, 1, 0, 2};
    // Scripted draws replace the generator, so the partners are fixed whatever the seed.
    random.script(draws);
    ReshuffleSet(*store, random);
    // i=1<->3: 3 2 1 4 5; i=2<->1: 2 3 1 4 5; i=3<->2: 2 1 3 4 5; i=4<->1: 4 1 3 2 5;
    // i=5<->3: 4 1 5 2 3.
    QCOMPARE(RowOrder(*store, 5), (std::vector<std::int32_t>{4, 1, 5, 2, 3}));
  }
};

QTEST_GUILESS_MAIN(TestProblemTable)
#include "tst_problemtable.moc"
