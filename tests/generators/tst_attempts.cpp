// Single attempts on scripted draws: the worked examples, the order and number
// of draws, and the tests that reject an attempt.

#include <QtTest>

#include <functional>
#include <memory>

#include "Attempts.h"
#include "DecimalRow.h"
#include "ProblemRowToString.h"

using namespace torimoa;
using torimoa::test::DecimalRow;

namespace {

using Draws = std::vector<std::int32_t>;
using Attempt = std::function<bool(SetBuilder&, RandomSource&)>;

// The limits every fraction attempt gets unless a case passes its own, as the {10, 10} cases do to
// push a denominator or a product past them.
constexpr FractionLimits kDefaultLimits{36, 25};
// Short names for the blank markers, so that expected rows read as equations: B stands where the
// box is in integer and fraction rows, and D in DecimalRow's arguments.
constexpr std::int32_t B = kBlankMarker;
constexpr std::int32_t D = kDecimalBlankMarker;

// One attempt of a generator group under the settings a case needs.
Attempt IntAddSub(std::int32_t max, std::int64_t rowCap = kNoRowCap) {
  // The lambda captures by value, so the Attempt keeps max and rowCap after this call returns; a
  // rowCap of -1 is what makes "phase cap rejects" fail after three draws.
  return [=](SetBuilder& s, RandomSource& r) { return IntegerAddSubAttempt(s, r, max, 0, rowCap); };
}
Attempt IntMulDiv(std::int32_t max) {
  return [=](SetBuilder& s, RandomSource& r) { return IntegerMulDivAttempt(s, r, max, kNoRowCap); };
}
// The fraction factories differ only in which attempt they call; each takes kDefaultLimits unless
// a case names others.
Attempt FracAddSub(FractionLimits limits = kDefaultLimits) {
  return [=](SetBuilder& s, RandomSource& r) { return FractionAddSubAttempt(s, r, limits); };
}
Attempt FracMulDiv(FractionLimits limits = kDefaultLimits) {
  return [=](SetBuilder& s, RandomSource& r) { return FractionMulDivAttempt(s, r, limits); };
}
// The mixed attempts draw both terms first and then a group draw: for fractions 20 adds and 19
// multiplies, while for decimals (DecMixed) 20 multiplies and 19 adds.
Attempt FracMixed() {
  return [](SetBuilder& s, RandomSource& r) { return FractionMixedAttempt(s, r, kDefaultLimits); };
}
// placesItem picks the truncation: with item 0 both terms are cut to one place whatever their own
// draws say, as "first item truncates both" shows with 5.81 becoming 5.8.
Attempt DecAddSub(std::int32_t placesItem) {
  return [=](SetBuilder& s, RandomSource& r) { return DecimalAddSubAttempt(s, r, placesItem); };
}
Attempt DecMulDiv(std::int32_t placesItem) {
  return [=](SetBuilder& s, RandomSource& r) { return DecimalMulDivAttempt(s, r, placesItem); };
}
Attempt DecMixed() {
  return [](SetBuilder& s, RandomSource& r) { return DecimalMixedAttempt(s, r, 1, 1); };
}

}  // namespace

// Runs one attempt at a time on a RandomSource that hands out scripted draws, so each expected row
// can be traced by hand from its script.
class TestAttempts : public QObject {
  Q_OBJECT

 private slots:
  // Columns: the attempt, its script, whether it stores a row, and what row 1 of the table must
  // hold afterwards (all zero when nothing is stored).
  void attempt_data() {
    QTest::addColumn<Attempt>("attempt");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<ProblemRow>("row");

    // The expected row for rejected attempts: nothing is written, so row 1 stays all zero.
    const ProblemRow none{};
    // Integers: a = draw + 2, b = draw + 2, operation (>= 10 adds), blank (>= 10 first).
    QTest::newRow("37 + □ = 81") << IntAddSub(1000) << Draws{35, 42, 10, 5} << true
                                 << ProblemRow{37, 0, 1, B, 0, 1, 11, 44, 0, 1, 81, 0, 1, 15, 0, 0};
    // a = 38 + 2 = 40, b = 23 + 2 = 25; a draw of 9 subtracts, so the row shows (a + b) − b = a
    // with op code 12; a blank draw of 10 hides the first term, so 65 is the hidden value.
    QTest::newRow("□ - 25 = 40") << IntAddSub(1000) << Draws{38, 23, 9, 10} << true
                                 << ProblemRow{B, 0, 1, 25, 0, 1, 12, 65, 0, 1, 40, 0, 1, 15, 0, 0};
    // a = 96 + 2 = 98 and b = 2, so 98 + 2 reaches the maximum of 100 exactly; a blank draw of 10
    // hides 98.
    QTest::newRow("max=100: a=98 forces b=2")
        << IntAddSub(100) << Draws{96, 0, 10, 10} << true
        << ProblemRow{B, 0, 1, 2, 0, 1, 11, 98, 0, 1, 100, 0, 1, 15, 0, 0};
    // a = 7 and b = 2 under a maximum of 9; a draw of 0 subtracts, showing 9 − □ = 7 with 2
    // hidden.
    QTest::newRow("max=9: a=7 forces b=2")
        << IntAddSub(9) << Draws{5, 0, 0, 0} << true
        << ProblemRow{9, 0, 1, B, 0, 1, 12, 2, 0, 1, 7, 0, 1, 15, 0, 0};
    QTest::newRow("phase cap rejects, three draws")
        << IntAddSub(1000, -1) << Draws{35, 42, 10} << false << none;
    // f = draw + 2, g = draw + 2, exchange (>= 10), operation (>= 10 multiplies), blank.
    QTest::newRow("7 × □ = 56") << IntMulDiv(1000) << Draws{5, 6, 0, 10, 0} << true
                                << ProblemRow{7, 0, 1, B, 0, 1, 1, 8, 0, 1, 56, 0, 1, 15, 0, 0};
    // f = 12 and g = 9; the exchange draw of 10 leaves 12 as the divisor and 9 as the quotient, so
    // the row shows □ ÷ 12 = 9 with 108 hidden.
    QTest::newRow("□ ÷ 12 = 9 after the exchange")
        << IntMulDiv(1000) << Draws{10, 7, 10, 0, 10} << true
        << ProblemRow{B, 0, 1, 12, 0, 1, 2, 108, 0, 1, 9, 0, 1, 15, 0, 0};
    // The product equals the maximum of 1000 and is still stored.
    QTest::newRow("2 × 500 = 1000")
        << IntMulDiv(1000) << Draws{0, 498, 0, 10, 0} << true
        << ProblemRow{2, 0, 1, B, 0, 1, 1, 500, 0, 1, 1000, 0, 1, 15, 0, 0};
    // 90 × 12 = 1080 exceeds 1000, so the attempt stops before the operation and blank draws.
    QTest::newRow("product above max, four draws")
        << IntMulDiv(1000) << Draws{88, 10, 0, 0} << false << none;

    // Fractions: w, d - 2, n - 1 for each term; operation; two thinning draws; blank.
    QTest::newRow("2 3/4 + 1 5/6, first blank")
        << FracAddSub() << Draws{2, 2, 2, 1, 4, 4, 15, 9, 9, 15} << true
        << ProblemRow{B, 0, 1, 1, 5, 6, 11, 2, 3, 4, 4, 7, 12, 15, 0, 0};
    // The same terms as the case above: an operation draw of 5 subtracts, showing the sum minus 1
    // 5/6, and a blank draw of 5 hides the second term.
    QTest::newRow("4 7/12 - 1 5/6, second blank")
        << FracAddSub() << Draws{2, 2, 2, 1, 4, 4, 5, 9, 9, 5} << true
        << ProblemRow{4, 7, 12, B, 0, 1, 12, 1, 5, 6, 2, 3, 4, 15, 0, 0};
    // 3/8 + 1 5/8 gives 2 0/8: the result is left with a zero numerator over 8, not reduced to a
    // whole number.
    QTest::newRow("3/8 + 1 5/8 keeps denominator 8")
        << FracAddSub() << Draws{0, 6, 2, 1, 6, 4, 15, 0, 0, 0} << true
        << ProblemRow{0, 3, 8, B, 0, 1, 11, 1, 5, 8, 2, 0, 8, 15, 0, 0};
    // Draws 1, 4, 3 give 1 4/6, which the row stores as 1 2/3; with 3/4 the sum is 2 5/12.
    QTest::newRow("terms are reduced: 4/6 is 2/3")
        << FracAddSub() << Draws{1, 4, 3, 0, 2, 2, 15, 9, 9, 15} << true
        << ProblemRow{B, 0, 1, 0, 3, 4, 11, 1, 2, 3, 2, 5, 12, 15, 0, 0};
    // A first thinning draw of 6 rejects the term 1/2, so the second thinning draw and the blank
    // draw are never made.
    QTest::newRow("first term 1/2 thinned, nine draws")
        << FracAddSub() << Draws{0, 0, 0, 2, 2, 2, 15, 6, 9} << false << none;
    QTest::newRow("first term 1/2 survives a draw of 7")
        << FracAddSub() << Draws{0, 0, 0, 2, 2, 2, 15, 7, 0, 10} << true
        << ProblemRow{B, 0, 1, 2, 3, 4, 11, 0, 1, 2, 3, 1, 4, 15, 0, 0};
    // Here the first thinning draw of 9 passes, and the second, 0, rejects the second term 1/3.
    QTest::newRow("second term 1/3 thinned")
        << FracAddSub() << Draws{2, 2, 2, 0, 1, 0, 15, 9, 0} << false << none;
    // 2 3/4 + 1 5/6 needs denominator 12, above the limit of 10, so the attempt fails before
    // drawing the blank.
    QTest::newRow("denominator 12 over a limit of 10")
        << FracAddSub({10, 10}) << Draws{2, 2, 2, 1, 4, 4, 15, 9, 9} << false << none;
    // 8/3 × 7/4 = 56/12 = 14/3, shown as 4 2/3; a blank draw of 5 hides the second factor.
    QTest::newRow("2 2/3 × 1 3/4, second blank")
        << FracMulDiv() << Draws{2, 1, 1, 1, 2, 2, 15, 9, 9, 5} << true
        << ProblemRow{2, 2, 3, B, 0, 1, 1, 1, 3, 4, 4, 2, 3, 15, 0, 0};
    // An operation draw of 5 divides: 14/3 ÷ 7/4 = 8/3, so the row shows □ ÷ 1 3/4 = 2 2/3 with 4
    // 2/3 hidden.
    QTest::newRow("4 2/3 ÷ 1 3/4, first blank")
        << FracMulDiv() << Draws{2, 1, 1, 1, 2, 2, 5, 9, 9, 15} << true
        << ProblemRow{B, 0, 1, 1, 3, 4, 2, 4, 2, 3, 2, 2, 3, 15, 0, 0};
    // 3/5 × 5/3 is 1, kept over the product of the denominators, 15, as 1 0/15.
    QTest::newRow("3/5 × 1 2/3 is 1 0/15")
        << FracMulDiv() << Draws{0, 3, 2, 1, 1, 1, 15, 9, 9, 5} << true
        << ProblemRow{0, 3, 5, B, 0, 1, 1, 1, 2, 3, 1, 0, 15, 15, 0, 0};
    // The denominator 15 exceeds the limit of 10, so the attempt stops after nine draws.
    QTest::newRow("3/5 × 1 2/3 over a limit of 10")
        << FracMulDiv({10, 10}) << Draws{0, 3, 2, 1, 1, 1, 15, 9, 9} << false << none;
    QTest::newRow("mixed: group draw 20 adds")
        << FracMixed() << Draws{2, 2, 2, 1, 4, 4, 20, 15, 9, 9, 15} << true
        << ProblemRow{B, 0, 1, 1, 5, 6, 11, 2, 3, 4, 4, 7, 12, 15, 0, 0};
    QTest::newRow("mixed: group draw 19 multiplies")
        << FracMixed() << Draws{2, 1, 1, 1, 2, 2, 19, 15, 9, 9, 5} << true
        << ProblemRow{2, 2, 3, B, 0, 1, 1, 1, 3, 4, 4, 2, 3, 15, 0, 0};
    // A group draw of 30 picks addition; then a thinning draw of 0 rejects the first term 1/2
    // before the second thinning draw and the blank.
    QTest::newRow("mixed rejected: ten draws")
        << FracMixed() << Draws{0, 0, 0, 2, 2, 2, 30, 15, 0, 0} << false << none;

    // Decimals: a/100, own truncation, b/100, own truncation, shared truncation,
    // operation (< 10 adds), blank (< 10 first).
    QTest::newRow("□ + 5.8 = 9.27") << DecAddSub(1) << Draws{347, 10, 580, 10, 10, 3, 3} << true
                                    << DecimalRow(D, 11, 58000, 34700, 92700);
    // DecimalRow takes first term, operator, second term, hidden value and result, in
    // ten-thousandths: 92700 is 9.27. Blank draws of 15 subtract and hide the second term.
    QTest::newRow("9.27 - □ = 3.47") << DecAddSub(1) << Draws{347, 10, 580, 10, 10, 15, 15} << true
                                     << DecimalRow(92700, 12, D, 58000, 34700);
    // An own truncation draw of 5 cuts 3.47 to 3.4, and the sum follows as 9.2.
    QTest::newRow("own truncation: 3.4 + □") << DecAddSub(1) << Draws{347, 5, 580, 10, 10, 3, 15}
                                             << true << DecimalRow(34000, 11, D, 58000, 92000);
    QTest::newRow("first item truncates both") << DecAddSub(0) << Draws{347, 10, 581, 10, 10, 3, 15}
                                               << true << DecimalRow(34000, 11, D, 58000, 92000);
    // With the first term 0 hidden, nothing shows a 0, so the row is stored.
    QTest::newRow("hidden 0 is kept: □ + 3.5 = 3.5")
        << DecAddSub(1) << Draws{0, 10, 350, 10, 10, 3, 3} << true
        << DecimalRow(D, 11, 35000, 0, 35000);
    // The same draws, but the blank lands on the second term, so 0 would be shown and the attempt
    // fails after all seven draws.
    QTest::newRow("shown 0 is rejected")
        << DecAddSub(1) << Draws{0, 10, 350, 10, 10, 3, 15} << false << none;
    // Draws of 249 and 123 end as 2.5 and 1.24, whose product 3.1 is shown; blank draws of 15
    // divide and hide the divisor.
    QTest::newRow("3.1 ÷ □ = 2.5") << DecMulDiv(1) << Draws{249, 10, 123, 10, 10, 15, 15} << true
                                   << DecimalRow(31000, 2, D, 12400, 25000);
    // A shared draw of 6 leaves 1.2 instead of 1.24, so the product is 3.0 and draws of 3 multiply
    // and hide the first factor.
    QTest::newRow("shared threshold is 7 here") << DecMulDiv(1) << Draws{249, 10, 123, 10, 6, 3, 3}
                                                << true << DecimalRow(D, 1, 12000, 25000, 30000);
    // Under item 0, 0.05 is cut to 0, which is rejected.
    QTest::newRow("0.05 truncated to 0 is rejected")
        << DecMulDiv(0) << Draws{4, 10, 123, 10, 10, 3, 3} << false << none;
    // 9.98 × 9.98 = 99.6004 needs all four places of the ten-thousandths scale and is kept
    // exactly.
    QTest::newRow("99.6004 ÷ □ = 9.98") << DecMulDiv(1) << Draws{997, 10, 997, 10, 10, 15, 15}
                                        << true << DecimalRow(996004, 2, D, 99800, 99800);
    QTest::newRow("mixed: times keeps the first pair (8 draws)")
        << DecMixed() << Draws{249, 10, 123, 10, 20, 10, 3, 15} << true
        << DecimalRow(25000, 1, D, 12400, 31000);
    // A group draw of 19 discards the first pair and draws a new one, so this script runs to
    // twelve draws.
    QTest::newRow("mixed: plus draws afresh (12 draws)")
        << DecMixed() << Draws{249, 10, 123, 10, 19, 347, 10, 580, 10, 10, 3, 3} << true
        << DecimalRow(D, 11, 58000, 34700, 92700);
  }

  // Each script holds exactly the draws the attempt must make, so the count
  // of draws is checked along with the row.
  void attempt() {
    // QFETCH reads each column of the current data row into a local of the same name.
    QFETCH(Attempt, attempt);
    QFETCH(Draws, draws);
    QFETCH(bool, stored);
    QFETCH(ProblemRow, row);
    const Attempt& run = attempt;
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    // The script is loaded before the count is reset, so drawCount afterwards counts only this
    // attempt's draws.
    random.script(draws);
    random.resetDrawCount();
    SetBuilder set(*store);
    QCOMPARE(run(set, random), stored);
    QCOMPARE(random.drawCount(), static_cast<std::uint64_t>(draws.size()));
    QCOMPARE(store->rowCount, stored ? 1 : 0);
    // Rows are numbered from 1, so the stored problem is row 1; a rejected attempt must leave it
    // all zero.
    QCOMPARE(store->table.row(1), row);
  }

  // repeatDraws is each script's length minus one: a repeat is refused before the blank draw.
  void aRepeatIsRejectedWithoutExtraDraws_data() {
    QTest::addColumn<Attempt>("attempt");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("repeatDraws");
    // The same problem with the other blank is still the same problem.
    QTest::newRow("int-addsub") << IntAddSub(1000) << Draws{35, 42, 10, 5} << 3;
    QTest::newRow("int-muldiv") << IntMulDiv(1000) << Draws{5, 6, 0, 10, 0} << 4;
    QTest::newRow("frac-addsub") << FracAddSub() << Draws{2, 2, 2, 1, 4, 4, 15, 9, 9, 15} << 9;
    QTest::newRow("frac-mixed") << FracMixed() << Draws{2, 1, 1, 1, 2, 2, 19, 15, 9, 9, 5} << 10;
    QTest::newRow("dec-addsub") << DecAddSub(1) << Draws{347, 10, 580, 10, 10, 3, 3} << 7;
    QTest::newRow("dec-muldiv") << DecMulDiv(1) << Draws{249, 10, 123, 10, 10, 15, 15} << 7;
  }

  void aRepeatIsRejectedWithoutExtraDraws() {
    QFETCH(Attempt, attempt);
    QFETCH(Draws, draws);
    QFETCH(int, repeatDraws);
    const Attempt& run = attempt;
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    SetBuilder set(*store);
    random.script(draws);
    QVERIFY(run(set, random));
    // Again, with the blank on the other side: rejected, and the blank is not drawn.
    Draws again = draws;
    // Move the blank draw across 10, from at least 10 to 0 and otherwise to 19, so the second run
    // would hide the other term if it got that far.
    again.back() = again.back() >= 10 ? 0 : 19;
    random.script(again);
    random.resetDrawCount();
    QVERIFY(!run(set, random));
    QCOMPARE(random.drawCount(), static_cast<std::uint64_t>(repeatDraws));
    QCOMPARE(store->rowCount, 1);
    // The refused repeat writes nothing, so row 2 stays zero.
    QCOMPARE(store->table.row(2), ProblemRow{});
  }

  void theOtherOperatorIsNotARepeat() {
    // 12 - 5 = 7 after 7 + 5 = 12: the same numbers, another problem.
    auto store = std::make_unique<ProblemStore>();
    RandomSource random;
    SetBuilder set(*store);
    const Attempt run = IntAddSub(1000);
    // Draws 5, 3 give 7 and 5; 10 adds (7 + 5 = 12) and 0 subtracts (12 − 5 = 7).
    const Draws plus{5, 3, 10, 0};
    const Draws minus{5, 3, 0, 0};
    random.script(plus);
    QVERIFY(run(set, random));
    random.script(minus);
    QVERIFY(run(set, random));
    // Slot 6 holds the operator code, and 12 is subtraction, so the second row was stored as a
    // difference.
    QCOMPARE(store->table.row(2)[6], 12);
  }
};

// Builds a main that runs every private slot of TestAttempts without a GUI application.
QTEST_GUILESS_MAIN(TestAttempts)
#include "tst_attempts.moc"
