// Integer addition and subtraction: 37 + □ = 81, □ - 25 = 40; with more
// digits, 472 + □ = 905.

#include <algorithm>
#include <array>

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {
namespace {

// max - a - 2 without overflow for the most negative settings; a negative
// range draws 0 anyway.
std::int32_t SecondRange(std::int32_t max, std::int32_t a) {
  const std::int64_t r = static_cast<std::int64_t>(max) - a - 2;
  return static_cast<std::int32_t>(std::max<std::int64_t>(r, -1));
}

// One past the largest term of each item of the digits setting: 2, 3 or 4
// digits. The terms run from 2 to this less 2 (98, 998, 9998), and both
// together stay within the largest integer when it is smaller than twice it.
constexpr std::array<std::int32_t, 3> kTermsBelow{100, 1'000, 10'000};

// The largest number a sheet's problem line draws (four digits): a sum of
// two four-digit terms stays within it, so that no line runs into the next
// column.
constexpr std::int32_t kLargestSum = 9'999;

std::int32_t TermsBelow(std::int32_t digitsItem) {
  const auto item = static_cast<std::size_t>(
      std::clamp(digitsItem, 0, static_cast<std::int32_t>(kTermsBelow.size()) - 1));
  return kTermsBelow[item];
}

}  // namespace

bool IntegerAddSubAttempt(SetBuilder& set, RandomSource& random, std::int32_t largest,
                          std::int32_t digitsItem, std::int64_t rowCap) {
  // Two-digit terms never reach kLargestSum, so their sets are as they were.
  const std::int32_t max = std::min(largest, kLargestSum);
  const std::int32_t below = TermsBelow(digitsItem);
  const std::int32_t wide = below - 3;  // draws of 2 .. below - 2
  const std::int32_t r1 = max >= below ? wide : (max / 4) * 3;
  const std::int32_t a = random.RandomBelow(r1) + 2;
  const std::int32_t r2 = max >= 2 * below ? wide : SecondRange(max, a);
  const std::int32_t b = random.RandomBelow(r2) + 2;
  const bool addition = random.RandomBelow(20) >= 10;

  if (a + b > max || set.rowCount() > rowCap) {
    return false;
  }
  // A subtraction is an addition read backwards, so its difference is a:
  // a + b = a + b, or a + b - b = a. Written as arithmetic on the drawn
  // operation, so that the coin toss costs no mispredicted branch.
  const std::int32_t plus = addition ? 1 : 0;
  const ProblemKey key{IntegerTerm(a + b * (1 - plus)), Code(OperatorCode::Minus) - plus,
                       IntegerTerm(b)};
  static_assert(Code(OperatorCode::Minus) - 1 == Code(OperatorCode::Plus));
  const auto probe = set.probe(key);
  if (probe.repeat) {
    return false;
  }
  ProblemRow& row = set.append(key, IntegerTerm(a + b * plus), probe);
  PlaceBlank(row, random.RandomBelow(20) >= 10);
  return true;
}

void GenerateIntegerAddSub(const Settings& settings, TableContext& ctx) {
  RunGeneration(ctx, [&](SetBuilder& set, RandomSource& r) {
    IntegerAddSubAttempt(set, r, settings.maxInteger, settings.addSubDigits, kNoRowCap);
  });
}

}  // namespace torimoa
