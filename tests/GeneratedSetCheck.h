/*
 * Checks a generated problem store row by row and returns the first fault as text, or an empty
 * string when the set passes. CheckSet takes the row kind from the start of the case's name and
 * puts the hidden value into the blank operand. It then tests the equation: decimal rows as whole
 * numbers scaled by 10000, integer and fraction rows as reduced Rational values. Ranges come from
 * the case's Settings, a set of operand tuples catches repeats, and every row after the set must
 * be zero.
 */
#pragma once

// A generated set checked against exact arithmetic written here,
// independently of the generators: one blank per row, a true equation, terms
// within the settings, no repeats, the counters in range and nothing stored
// past the set. Plain C++, shared by the generator tests and the fuzz target.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "ProblemTable.h"
#include "Settings.h"

namespace torimoa::test {

// An exact rational in 64 bits, always reduced, denominator positive.
struct Rational {
  std::int64_t num = 0;
  std::int64_t den = 1;
  // Dividing by the gcd puts every result in lowest terms, so operator== can compare fields
  // directly; a zero numerator becomes 0/1, e.g. Make(0, 6) gives {0, 1}.
  static Rational Make(std::int64_t n, std::int64_t d) {
    const std::int64_t g = std::gcd(n, d);
    return {n / g, d / g};
  }
  friend Rational operator+(Rational a, Rational b) {
    return Make(a.num * b.den + b.num * a.den, a.den * b.den);
  }
  friend Rational operator-(Rational a, Rational b) {
    return Make(a.num * b.den - b.num * a.den, a.den * b.den);
  }
  friend Rational operator*(Rational a, Rational b) { return Make(a.num * b.num, a.den * b.den); }
  friend Rational operator/(Rational a, Rational b) { return Make(a.num * b.den, a.den * b.num); }
  friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
};

enum class Kind { Integer, Fraction, Decimal };

// Names starting "int" are Integer and "frac" are Fraction; any other name counts as Decimal.
inline Kind KindOf(std::string_view row) {
  if (row.starts_with("int")) {
    return Kind::Integer;
  }
  return row.starts_with("frac") ? Kind::Fraction : Kind::Decimal;
}

struct Value {
  std::int32_t whole;
  std::int32_t num;
  std::int32_t den;
};

// A term is three slots from i: whole, numerator, denominator. The operands start at 0 and 3, the
// hidden value at 7 and the result at 10, with the operator alone in slot 6.
inline Value At(const ProblemRow& r, int i) {
  return {r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(i) + 1],
          r[static_cast<std::size_t>(i) + 2]};
}

// Every slot followed by a comma, the last one included, for the fault text.
inline std::string Describe(const ProblemRow& r) {
  std::string s;
  for (const std::int32_t v : r) {
    s += std::to_string(v) + ",";
  }
  return s;
}

struct Case {
  std::string row;
  Settings settings;
};

// Checks one generated set; returns a description of the first fault, or "".
inline std::string CheckSet(const Case& c, const ProblemStore& store) {
  const Kind kind = KindOf(c.row);
  const Settings& s = c.settings;
  std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                      std::int32_t, std::int32_t>>
      problems;
  // The two counters must agree and lie in 0..8000 before any row is read.
  if (store.rowCount != store.problemCount || store.problemCount < 0 || store.problemCount > 8000) {
    return "counters " + std::to_string(store.rowCount) + "/" + std::to_string(store.problemCount);
  }
  for (std::int32_t n = 1; n <= store.problemCount; ++n) {
    const ProblemRow& r = store.table.row(n);
    const std::string where = "row " + std::to_string(n) + " [" + Describe(r) + "]: ";
    const std::int32_t marker = kind == Kind::Decimal ? kDecimalBlankMarker : kBlankMarker;
    const bool firstBlank = r[0] == marker;
    const bool secondBlank = r[3] == marker;
    // Both or neither operand holding the marker fails alike.
    if (firstBlank == secondBlank) {
      return where + "not exactly one blank";
    }
    // The result is never the blank, slot 13 must hold 15 and slots 14 and 15 must be zero.
    if (r[10] == marker || r[13] != 15 || r[14] != 0 || r[15] != 0) {
      return where + "result, sign or unused slots wrong";
    }
    const std::int32_t op = r[6];
    // The first and second terms below already carry the hidden value in the blank's place, so the
    // equation checked is the one the answer completes.
    Value first = At(r, 0);
    Value second = At(r, 3);
    const Value hidden = At(r, 7);
    const Value result = At(r, 10);
    (firstBlank ? first : second) = hidden;

    if (kind == Kind::Decimal) {
      // Decimal rows use only the whole slots of each term.
      if (r[1] || r[2] || r[4] || r[5] || r[8] || r[9] || r[11] || r[12]) {
        return where + "decimal row uses fraction slots";
      }
      if ((firstBlank ? r[1] : r[4]) != 0) {
        return where + "blank";
      }
      const std::int64_t a = first.whole;
      const std::int64_t b = second.whole;
      const std::int64_t res = result.whole;
      // Ops 11 and 12 add and subtract; 1 and 2 multiply and divide. Values are scaled by 10000,
      // so a product is divided back, e.g. 1.5 × 2 = 3 is 15000 × 20000 == 30000 × 10000.
      const bool additive = op == 11 || op == 12;
      const std::int32_t places = additive ? s.addSubPlaces : s.mulDivPlaces;
      bool ok = false;
      if (op == 11) {
        ok = a + b == res;
      } else if (op == 12) {
        ok = a - b == res;
      } else if (op == 1) {
        ok = a * b == res * 10000;
      } else if (op == 2) {
        ok = a * 10000 == b * res;
      }
      if (!ok) {
        return where + "equation false";
      }
      // Operands: hundredths (tenths with the first radio item), never negative;
      // a shown value and the result are never 0.
      const std::int64_t step = places == 0 ? 1000 : 100;
      // For subtraction and division the first operand is derived, so the result stands in as the
      // part checked (a − b = res, a = b × res).
      const std::int64_t operandA = op == 11 || op == 1 ? a : res;
      for (const std::int64_t v : {operandA, b}) {
        // 99800 is 9.98 at this scale; step 1000 means tenths and 100 hundredths.
        if (v < 0 || v % step != 0 || v > 99800) {
          return where + "operand out of range";
        }
      }
      if (!additive && (a == 0 || b == 0)) {
        return where + "zero in a multiplication row";
      }
      if ((!firstBlank && a == 0) || (!secondBlank && b == 0) || res == 0) {
        return where + "zero shown";
      }
      // 199600 is twice the largest operand.
      if (additive && std::max(a, res) > 199600) {
        return where + "sum too large";
      }
      // 996004 is 99800 × 99800 / 10000. Tenths times tenths give hundredths, so with places 0 a
      // product must be a multiple of 100.
      if (!additive && (std::max(a, res) > 996004 || (places == 0 && std::max(a, res) % 100))) {
        return where + "product out of range";
      }
    } else {
      // In fraction and integer rows the blank's own slots must read 0 over 1.
      if ((firstBlank ? r[1] != 0 || r[2] != 1 : r[4] != 0 || r[5] != 1)) {
        return where + "blank term not (12345, 0, 1)";
      }
      auto valueOf = [](Value v) {
        return Rational::Make(v.whole, 1) + Rational::Make(v.num, v.den);
      };
      for (const Value v : {first, second, result}) {
        // Each term, the hidden value included, must be a proper non-negative mixed number.
        if (v.den <= 0 || v.num < 0 || v.num >= v.den || v.whole < 0) {
          return where + "malformed term";
        }
        if (kind == Kind::Integer && (v.num != 0 || v.den != 1)) {
          return where + "integer term with a fraction part";
        }
        // A fraction term also has to stay within the denominator and whole limits, be in lowest
        // terms and not be zero.
        if (kind == Kind::Fraction &&
            (v.den > s.maxDenominator || v.whole > s.maxWhole ||
             (v.num > 0 && std::gcd(v.num, v.den) != 1) || (v.whole == 0 && v.num == 0))) {
          return where + "fraction out of the limits or not reduced";
        }
      }
      const Rational x = valueOf(first);
      const Rational y = valueOf(second);
      const Rational z = valueOf(result);
      // Both sides come out of Make, so the exact == on reduced values decides the equation.
      const bool ok = (op == 11 && x + y == z) || (op == 12 && x - y == z) ||
                      (op == 1 && x * y == z) || (op == 2 && x / y == z);
      if (!ok) {
        return where + "equation false";
      }
      if (kind == Kind::Integer) {
        // The sum or product is the largest of the three and bounded by the
        // setting; the parts are at least 2. Products stay within 1080; sums
        // within four digits, and the addends within the digits setting's
        // terms (98, 998, 9998): the first always, the second where the
        // largest integer leaves room for two of them.
        const std::int32_t big = std::max({first.whole, second.whole, result.whole});
        const std::int32_t small = std::min({first.whole, second.whole, result.whole});
        const bool additive = op == 11 || op == 12;
        if (small < 2 || big > s.maxInteger || big > (additive ? 9999 : 1080)) {
          return where + "integer out of range";
        }
        // With addSubDigits 1, below is 1000 and addends may reach 998; the second is held to that
        // only when maxInteger is at least 2000.
        const std::int32_t below = s.addSubDigits >= 2 ? 10000 : s.addSubDigits == 1 ? 1000 : 100;
        const std::int32_t partA = op == 11 || op == 1 ? first.whole : result.whole;
        if (additive &&
            (partA > below - 2 || (s.maxInteger >= 2 * below && second.whole > below - 2))) {
          return where + "addend above " + std::to_string(below - 2);
        }
      }
    }
    // Repeats are keyed on both operands and the operator after the blank is filled; the result
    // follows from these and is left out.
    if (!problems
             .insert({first.whole, first.num, first.den, op, second.whole, second.num, second.den})
             .second) {
      return where + "repeats an earlier problem";
    }
  }
  // Rows from problemCount + 1 through kTableRows must equal a value-initialised row.
  for (std::int32_t n = std::max(store.problemCount, 0) + 1; n <= kTableRows; ++n) {
    if (store.table.row(n) != ProblemRow{}) {
      return "row " + std::to_string(n) + " after the set is not zero";
    }
  }
  return {};
}

}  // namespace torimoa::test
