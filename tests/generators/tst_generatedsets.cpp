// Whole generations over many seeds and settings, checked against exact
// arithmetic (GeneratedSetCheck.h), independently of the generators.

#include <QtTest>

#include <limits>
#include <memory>

#include "GeneratedSetCheck.h"
#include "GeneratorRows.h"
#include "MarkLog.h"
#include "Phrases.h"
#include "ProblemCodes.h"
#include "RowGenerators.h"

using namespace torimoa;
using torimoa::test::Case;
using torimoa::test::CheckSet;

namespace {

// The int32 extremes used as settings, to see that a generator still finishes on them and yields
// rows CheckSet accepts.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Starts from a default-constructed Settings and applies one change, taking any callable through
// an abbreviated template, so each data row names only the fields it sets.
Settings With(auto change) {
  Settings s;
  change(s);
  return s;
}

}  // namespace

// Registers Case and Settings with Qt's meta-type system so they can be used as QTest data
// columns.
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(torimoa::Settings)

class TestGeneratedSets : public QObject {
  Q_OBJECT

 private slots:
  // For every integer, fraction and decimal row, a grid of settings around their edges: zero,
  // negative, the int32 extremes and values just under and over what the terms reach.
  void everyRowIsATrueEquationWithOneBlank_data() {
    QTest::addColumn<Case>("testCase");
    for (const char* row : {"int-addsub", "int-muldiv", "int-mixed"}) {
      for (const std::int32_t max : {1000, 2000, 200, 199, 184, 183, 150, 100, 20,   9,
                                     8,    5,    4,   3,   0,   -1,  -2,  -5,  kMin, kMax}) {
        for (const std::int32_t sheets : {1, 300}) {
          // Only int-mixed is also run with 300 sheets; the other integer rows get just the
          // one-sheet case.
          if (sheets != 1 && std::string_view(row) != "int-mixed") {
            continue;
          }
          QTest::addRow("%s max=%d sheets=%d", row, max, sheets)
              << Case{row, With([&](Settings& s) {
                        s.maxInteger = max;
                        s.sheets = sheets;
                      })};
        }
      }
      // Both counts at INT32_MAX, so a count of problems computed from them would overflow int32
      // if it were multiplied out.
      QTest::addRow("%s extreme sheets", row) << Case{row, With([](Settings& s) {
                                                        s.sheets = kMax;
                                                        s.perSheet = kMax;
                                                      })};
      QTest::addRow("%s negative sheets", row)
          << Case{row, With([](Settings& s) { s.sheets = -3; })};
      // Three and four digits, with the largest integer below, at and above
      // what the terms reach; an item outside the setting's counts as the
      // nearest.
      for (const std::int32_t digits : {1, 2, 7, -1}) {
        for (const std::int32_t max : {1000, 1996, 2000, 5000, 9999, 19996, 20000, 150, 5, kMax}) {
          QTest::addRow("%s digits=%d max=%d", row, digits, max)
              << Case{row, With([&](Settings& s) {
                        s.addSubDigits = digits;
                        s.maxInteger = max;
                      })};
        }
      }
    }
    for (const char* row : {"frac-addsub", "frac-muldiv", "frac-mixed"}) {
      for (const auto& [den, whole] : {std::pair{36, 25},
                                       {10, 10},
                                       {99, 99},
                                       {10, 99},
                                       {99, 10},
                                       {0, 0},
                                       {-5, -5},
                                       {kMax, kMax},
                                       {kMin, kMin}}) {
        QTest::addRow("%s den=%d whole=%d", row, den, whole) << Case{row, With([&](Settings& s) {
                                                                       s.maxDenominator = den;
                                                                       s.maxWhole = whole;
                                                                     })};
      }
    }
    for (const char* row : {"dec-addsub", "dec-muldiv", "dec-mixed"}) {
      // (7, −3) puts both items outside their settings' range.
      for (const auto& [add, mul] : {std::pair{1, 0}, {0, 0}, {0, 1}, {1, 1}, {7, -3}}) {
        QTest::addRow("%s addsub=%d muldiv=%d", row, add, mul) << Case{row, With([&](Settings& s) {
                                                                         s.addSubPlaces = add;
                                                                         s.mulDivPlaces = mul;
                                                                       })};
      }
    }
  }

  // Runs the generator for four seeds into the same store and hands each set to CheckSet, which
  // returns an empty string when every row holds.
  void everyRowIsATrueEquationWithOneBlank() {
    QFETCH(Case, testCase);
    const GeneratorRow* row = FindGeneratorRow(testCase.row);
    QVERIFY(row != nullptr);
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    // The store is not reset between seeds, so a set follows whatever the previous seed left
    // behind.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      random.setFixedSeed(seed);
      GeneratorOf(row->id)(testCase.settings, ctx);
      const std::string fault = CheckSet(testCase, *store);
      QVERIFY2(fault.empty(), fault.c_str());
    }
  }

  // With room for them, most first terms have as many digits as the
  // setting says, and none more: 3けた 2..998, 4けた 2..9998.
  void digitsReachTheirLength_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("2けた") << 0 << kMax << 10 << 98;
    QTest::newRow("3けた") << 1 << kMax << 100 << 998;
    QTest::newRow("4けた") << 2 << kMax << 1000 << 9998;
    QTest::newRow("3けた, 最大整数 1000") << 1 << 1000 << 100 << 998;
  }

  // A fixed seed of 77 makes the counts repeatable; the set must hold more than 1000 problems for
  // the share to mean something.
  void digitsReachTheirLength() {
    QFETCH(int, digits);
    QFETCH(int, max);
    QFETCH(int, low);
    QFETCH(int, high);
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    random.setFixedSeed(77);
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    GenerateIntegerAddSub(With([&](Settings& s) {
                            s.addSubDigits = digits;
                            s.maxInteger = max;
                          }),
                          ctx);
    QVERIFY(store->problemCount > 1000);
    int full = 0;
    for (std::int32_t n = 1; n <= store->problemCount; ++n) {
      const ProblemRow& r = store->table.row(n);
      // The first drawn term: the first term of a sum (the hidden value when
      // it is the box), the result of a difference.
      const std::int32_t first = r[0] == kBlankMarker ? r[7] : r[0];
      const std::int32_t a = r[6] == 11 ? first : r[10];
      QVERIFY2(a <= high, qPrintable(QString::number(a)));
      full += a >= low ? 1 : 0;
    }
    // At least 80 % of first terms have full length, done in integers: with 3000 problems, full
    // must reach 2400.
    QVERIFY2(full * 10 >= store->problemCount * 8,
             qPrintable(QStringLiteral("%1 of %2").arg(full).arg(store->problemCount)));
  }

  // What the tips say the numbers reach, held against whole sets over the
  // limits: each claim's words are in its control's tip, and no problem of
  // any set goes past it.
  void tipsAreTrue_data() {
    // Each row pairs a control's tip with a phrase it must contain and a Property saying which
    // bound the generated sets are held to.
    QTest::addColumn<QString>("row");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("claim");
    QTest::addColumn<int>("property");
    // The enum values 0, 1 and 2 are what the switch in tipsAreTrue matches on.
    enum Property { WholeParts, SumsWithinMax, Digits };
    for (const char* row : {"frac-addsub", "frac-muldiv", "frac-mixed"}) {
      for (const auto& [den, whole] :
           {std::pair{36, 25}, {10, 10}, {99, 99}, {10, 99}, {99, 10}, {12, 15}}) {
        QTest::addRow("%s %d/%d", row, den, whole)
            << QString::fromLatin1(row) << With([&](Settings& s) {
                 s.maxDenominator = den;
                 s.maxWhole = whole;
               })
            << int(ControlId::MaxWhole) << QStringLiteral("整数の部分が19まで") << int(WholeParts);
      }
    }
    for (const char* row : {"int-addsub", "int-muldiv", "int-mixed"}) {
      for (const int max : {50, 1000, 5000, kMax}) {
        QTest::addRow("%s max %d", row, max)
            << QString::fromLatin1(row) << With([&](Settings& s) { s.maxInteger = max; })
            << int(ControlId::MaxInteger) << QStringLiteral("1080") << int(SumsWithinMax);
      }
    }
    for (const int digits : {0, 1, 2}) {
      QTest::addRow("int-addsub digits %d", digits)
          << QStringLiteral("int-addsub") << With([&](Settings& s) {
               s.addSubDigits = digits;
               s.maxInteger = kMax;
             })
          << int(ControlId::AddSubDigits)
          << QStringList{"2から98まで", "2から998まで", "2から9998まで"}[digits] << int(Digits);
    }
  }

  // First checks that the tip text holds the claim, then generates three seeds and checks every
  // row against the bound.
  void tipsAreTrue() {
    QFETCH(QString, row);
    QFETCH(Settings, settings);
    QFETCH(int, control);
    QFETCH(QString, claim);
    QFETCH(int, property);
    const std::string_view tip = ControlTip(static_cast<ControlId>(control), Face::Window);
    QVERIFY2(QString::fromUtf8(tip.data(), qsizetype(tip.size())).contains(claim),
             qPrintable(claim));
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    // The largest term per digits item, with out-of-range items clamped to the nearest: 98, 998 or
    // 9998.
    const std::int32_t largestTerm =
        std::array{98, 998, 9998}[std::clamp(settings.addSubDigits, 0, 2)];
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      random.setFixedSeed(seed);
      GeneratorOf(FindGeneratorRow(row.toStdString())->id)(settings, ctx);
      QVERIFY(store->problemCount > 0);
      for (std::int32_t n = 1; n <= store->problemCount; ++n) {
        const ProblemRow& r = store->table.row(n);
        // A term in the box reads from the hidden-value slot, so both terms are known whichever
        // one is blank.
        const auto value = [&r](std::size_t slot) {
          return r[slot] == kBlankMarker ? r[slot::kHiddenWhole] : r[slot];
        };
        const std::int32_t first = value(slot::kFirstWhole);
        const std::int32_t second = value(slot::kSecondWhole);
        const std::int32_t result = r[slot::kResultWhole];
        const bool forward = r[slot::kOperator] == Code(OperatorCode::Plus) ||
                             r[slot::kOperator] == Code(OperatorCode::Multiply);
        // The sum or product: the result of + and ×, the first term of − and ÷.
        const std::int32_t combined = forward ? result : first;
        // The term drawn first: the first term of + and ×, the result of − and ÷.
        const std::int32_t drawnA = forward ? first : result;
        const QString where = QStringLiteral("row %1: %2 %3 %4 = %5")
                                  .arg(n)
                                  .arg(first)
                                  .arg(r[slot::kOperator])
                                  .arg(second)
                                  .arg(result);
        switch (property) {
          case 0:  // WholeParts
            QVERIFY2(combined <= settings.maxWhole, qPrintable(where));
            // Both drawn terms stay within 19 and within maxWhole, even when maxWhole is 99.
            QVERIFY2(std::max(drawnA, second) <= std::min(19, settings.maxWhole),
                     qPrintable(where));
            break;
          case 1:  // SumsWithinMax
            QVERIFY2(combined <= settings.maxInteger, qPrintable(where));
            if (!(r[slot::kOperator] == Code(OperatorCode::Plus) ||
                  r[slot::kOperator] == Code(OperatorCode::Minus))) {
              // Products and dividends stay within 1080 even when maxInteger is INT32_MAX.
              QVERIFY2(combined <= 1080, qPrintable(where));
            }
            break;
          default:  // Digits
            QVERIFY2(std::max(drawnA, second) <= largestTerm && std::min(drawnA, second) >= 2,
                     qPrintable(where));
            // The sum is bounded by twice the largest term for two and three digits (98 + 98 =
            // 196, 998 + 998 = 1996) but by 9999 for four, below 9998 + 9998.
            QVERIFY2(combined <= (settings.addSubDigits == 0   ? 196
                                  : settings.addSubDigits == 1 ? 1996
                                                               : 9999),
                     qPrintable(where));
            break;
        }
      }
    }
  }

  // Each case gives a range the set's size must fall within under seed 2024.
  void setSizes_data() {
    QTest::addColumn<Case>("testCase");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Without the rejection of repeats these would be exactly 4,000 and about
    // 3,800; the ranges below allow for the repeats a set turns away. Small
    // factors are drawn first, so the few pairs with a large first factor come
    // up again and again: about 2,800 of 4,000 multiplications are new.
    QTest::newRow("int-addsub default") << Case{"int-addsub", {}} << 3400 << 3800;
    QTest::newRow("int-addsub max=100")
        << Case{"int-addsub", With([](Settings& s) { s.maxInteger = 100; })} << 2500 << 3800;
    QTest::newRow("int-muldiv default") << Case{"int-muldiv", {}} << 2500 << 3100;
    QTest::newRow("int-muldiv max=2000")
        << Case{"int-muldiv", With([](Settings& s) { s.maxInteger = 2000; })} << 2600 << 3200;
    // With a maximum of 20 only a few products fit, and repeats thin them further.
    QTest::newRow("int-muldiv max=20")
        << Case{"int-muldiv", With([](Settings& s) { s.maxInteger = 20; })} << 5 << 44;
    // Only 2 × 2 = 4 and 4 ÷ 2 = 2 fit.
    QTest::newRow("int-muldiv max=4")
        << Case{"int-muldiv", With([](Settings& s) { s.maxInteger = 4; })} << 1 << 2;
    // Below 2 × 2 = 4 no multiplication fits, and with a maximum of 3 no addition does, so the set
    // is empty.
    QTest::newRow("int-muldiv max=3")
        << Case{"int-muldiv", With([](Settings& s) { s.maxInteger = 3; })} << 0 << 0;
    QTest::newRow("int-addsub max=3")
        << Case{"int-addsub", With([](Settings& s) { s.maxInteger = 3; })} << 0 << 0;
    // A negative maximum yields an empty set rather than a failure.
    QTest::newRow("int-addsub max=-7")
        << Case{"int-addsub", With([](Settings& s) { s.maxInteger = -7; })} << 0 << 0;
    QTest::newRow("int-mixed P=30 S=300")
        << Case{"int-mixed", With([](Settings& s) { s.sheets = 300; })} << 6000 << 7600;
    // Fraction sets are small: both terms and the sum or product must stay
    // within the limits, and terms with numerator 1 are thinned (over 30 seeds
    // 121 to 169 sums, 47 to 75 products).
    QTest::newRow("frac-addsub default") << Case{"frac-addsub", {}} << 100 << 220;
    QTest::newRow("frac-muldiv default") << Case{"frac-muldiv", {}} << 30 << 110;
    // Decimal sets lose only the attempts that would show a 0 and the
    // repeats (3,890 to 3,926 and 3,521 to 3,585 over 30 seeds).
    QTest::newRow("dec-addsub default") << Case{"dec-addsub", {}} << 3800 << 3990;
    QTest::newRow("dec-muldiv default") << Case{"dec-muldiv", {}} << 3400 << 3700;
  }

  void setSizes() {
    QFETCH(Case, testCase);
    QFETCH(int, low);
    QFETCH(int, high);
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    random.setFixedSeed(2024);
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    GeneratorOf(FindGeneratorRow(testCase.row)->id)(testCase.settings, ctx);
    QVERIFY2(store->problemCount >= low && store->problemCount <= high,
             qPrintable(QString::number(store->problemCount)));
  }

  // Expected add/sub and mul/div counts for one run: 5 × 1 gives 4 + 3 and 5 × 2 gives 7 + 5, not
  // twice 7; with no sheets the set still holds two sums, and a negative count yields nothing.
  void mixedIntegerCounts_data() {
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("addSub");
    QTest::addColumn<int>("mulDiv");
    QTest::newRow("5 x 1") << 5 << 1 << 4 << 3;
    QTest::newRow("10 x 1") << 10 << 1 << 7 << 5;
    QTest::newRow("20 x 1") << 20 << 1 << 12 << 10;
    QTest::newRow("30 x 1") << 30 << 1 << 17 << 15;
    QTest::newRow("5 x 2") << 5 << 2 << 7 << 5;
    QTest::newRow("no sheets") << 30 << 0 << 2 << 0;
    QTest::newRow("negative sheets") << 30 << -1 << 0 << 0;
  }

  // Counts rows by operator code (11 and 12 for add and subtract, 1 and 2 for multiply and divide)
  // for five seeds. The total check shows no row carries any other code.
  void mixedIntegerCounts() {
    QFETCH(int, perSheet);
    QFETCH(int, sheets);
    QFETCH(int, addSub);
    QFETCH(int, mulDiv);
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      random.setFixedSeed(seed);
      GenerateIntegerMixed(With([&](Settings& s) {
                             s.perSheet = perSheet;
                             s.sheets = sheets;
                           }),
                           ctx);
      int additive = 0;
      int multiplicative = 0;
      int firstMultiplicative = 0;
      for (std::int32_t n = 1; n <= store->problemCount; ++n) {
        const std::int32_t op = store->table.row(n)[6];
        additive += op == 11 || op == 12;
        multiplicative += op == 1 || op == 2;
        if ((op == 1 || op == 2) && firstMultiplicative == 0) {
          firstMultiplicative = n;
        }
      }
      QCOMPARE(additive, addSub);
      QCOMPARE(multiplicative, mulDiv);
      QCOMPARE(store->problemCount, addSub + mulDiv);
    }
  }

  // No fixed seed is set; the test waits 2 ms before the second run and needs its first two rows
  // to differ from the first run's.
  void withoutSeedEveryRunDiffers() {
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    GenerateIntegerAddSub({}, ctx);
    const ProblemRow first = store->table.row(1);
    const ProblemRow second = store->table.row(2);
    QTest::qWait(2);
    GenerateIntegerAddSub({}, ctx);
    QVERIFY(store->table.row(1) != first || store->table.row(2) != second);
  }

  void frameClearsThenShowsTheYellowMark() {
    MarkLog log;
    auto store = std::make_unique<ProblemStore>();
    store->table.row(9000).fill(3);  // left over from an earlier set
    RandomSource random;
    TableContext ctx{*store, random, log};
    GenerateDecimalAddSub({}, ctx);
    QCOMPARE(log.marks, (std::vector<StatusMark>{StatusMark::Idle, StatusMark::Generating}));
    QVERIFY(store->problemCount > 0);
    // problemCount and rowCount agree after a plain set.
    QCOMPARE(store->problemCount, store->rowCount);
    QCOMPARE(store->table.row(9000), ProblemRow{});
  }

  // The clear zeroes only the rows written since the last one; whatever the
  // order of sets, large after small or small after large, every row past
  // the new set reads zero.
  void rowsPastTheSetAreZeroAfterEverySet() {
    // The presses alternate large and small sets, run every generator with defaults, and end with
    // one that stores no row. This covers both orders and an empty set.
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    random.setFixedSeed(5);
    NoStatusMark mark;
    TableContext ctx{*store, random, mark};
    const Settings large = With([](Settings& s) { s.sheets = 300; });  // int-mixed: ~7,600 rows
    const Settings small = With([](Settings& s) { s.perSheet = 5; });  // int-mixed: 7 rows
    std::vector<std::pair<const GeneratorRow*, Settings>> presses{
        {FindGeneratorRow("int-mixed"), large}, {FindGeneratorRow("int-mixed"), small}};
    for (const GeneratorRow& row : kGeneratorRows) {
      presses.emplace_back(&row, Settings{});
    }
    // Small after the defaults and then large again, so the clear is tested after a few rows and
    // after many.
    presses.emplace_back(FindGeneratorRow("int-mixed"), small);
    presses.emplace_back(FindGeneratorRow("int-mixed"), large);
    presses.emplace_back(FindGeneratorRow("int-muldiv"), With([](Settings& s) {
                           s.maxInteger = 3;  // no row at all
                         }));
    std::int32_t previous = 0;
    for (const auto& [row, settings] : presses) {
      GeneratorOf(row->id)(settings, ctx);
      const std::int32_t count = store->problemCount;
      // std::max guards a negative count; every row from the set's end to kTableRows must read
      // zero.
      for (std::int32_t n = std::max(count, 0) + 1; n <= kTableRows; ++n) {
        // std::as_const selects row()'s const overload for this read.
        QVERIFY2(std::as_const(store->table).row(n) == ProblemRow{},
                 qPrintable(QStringLiteral("%1 after %2 rows: row %3 of %4")
                                .arg(QString::fromUtf8(row->name.data(), row->name.size()))
                                .arg(previous)
                                .arg(n)
                                .arg(count)));
      }
      // Kept only for the message, which names how many rows the previous press left.
      previous = count;
    }
  }
};

// Builds a main that runs every private slot of TestGeneratedSets without a GUI application.
QTEST_GUILESS_MAIN(TestGeneratedSets)
#include "tst_generatedsets.moc"
