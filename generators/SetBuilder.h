#pragma once

#include <array>
#include <cstdint>

#include "ProblemTable.h"

namespace torimoa {

// One term as three slots: whole part, numerator, denominator. Integers are
// (n, 0, 1); decimal operands are (value, 0, 0).
struct Term {
  std::int32_t whole = 0;
  std::int32_t numerator = 0;
  std::int32_t denominator = 0;
  friend bool operator==(const Term&, const Term&) = default;
};

constexpr Term IntegerTerm(std::int32_t n) {
  return {n, 0, 1};
}
constexpr Term DecimalTerm(std::int32_t v) {
  return {v, 0, 0};
}

// What makes two problems the same: the first term, the operator and the
// second term, as they stand before the blank is placed.
struct ProblemKey {
  Term first;
  std::int32_t op = 0;
  Term second;
  friend bool operator==(const ProblemKey&, const ProblemKey&) = default;
};

// Builds the set of one generation in the store: appends rows and remembers
// which problems it holds, so that a repeat can be turned away without a scan
// of the stored rows. Rows are found again through a small open-addressing
// table of row numbers; the keys themselves are read back from the rows.
class SetBuilder {
 public:
  explicit SetBuilder(ProblemStore& store) : store_(store) {}

  ProblemStore& store() { return store_; }
  std::int32_t rowCount() const { return store_.RowCount; }

  // True when a stored row of this set holds the same problem.
  bool isRepeat(const ProblemKey& key) const;

  // RowCount := RowCount + 1 and writes the new row: both terms, the operator,
  // the result and the equals sign. The blank is placed afterwards.
  ProblemRow& append(const ProblemKey& key, const Term& result);

 private:
  static constexpr std::size_t kSlots = 16384;  // twice the most rows a set holds
  static std::size_t hashOf(const ProblemKey& key);
  static ProblemKey keyOfRow(const ProblemRow& row);

  ProblemStore& store_;
  std::array<std::uint16_t, kSlots> rows_{};  // row numbers; 0 is an empty slot
};

// Replaces the first (or second) term of an integer or fraction row by the
// blank (BlankMarker, 0, 1) and keeps its value in slots 7 to 9.
void PlaceBlank(ProblemRow& row, bool firstTerm);

// The same for a decimal row: DecimalBlankMarker, the value in slot 7.
void PlaceDecimalBlank(ProblemRow& row, bool firstTerm);

}  // namespace torimoa
