#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <utility>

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

inline Term TermAt(const ProblemRow& row, int whole) {
  const auto at = static_cast<std::size_t>(whole);
  return {row[at], row[at + 1], row[at + 2]};
}

inline void WriteTerm(ProblemRow& row, int whole, const Term& t) {
  const auto at = static_cast<std::size_t>(whole);
  row[at] = t.whole;
  row[at + 1] = t.numerator;
  row[at + 2] = t.denominator;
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
// which problems it holds, so that a repeat is turned away without a scan of
// the stored rows. Rows are found again through an open-addressing table of
// row numbers; the keys themselves are read back from the stored rows.
class SetBuilder {
 public:
  // Where a key stands in the set, or where it would go.
  struct Probe {
    bool repeat;
    std::size_t slot;
  };

  explicit SetBuilder(ProblemStore& store) : store_(store) {}

  std::int32_t rowCount() const { return store_.rowCount; }

  // Inlined into every attempt: a call would make the compiler keep the
  // random source's state in memory across it.
  [[gnu::always_inline]] Probe probe(const ProblemKey& key) const {
    std::size_t i = indexOf(key);
    while (rows_[i] != 0) {
      // Read through the const table: reading must not count as writing a row.
      if (keyOfRow(std::as_const(store_.table).row(rows_[i])) == key) {
        return {true, i};
      }
      i = (i + 1) & (kSlots - 1);
    }
    return {false, i};
  }

  // rowCount := rowCount + 1 and writes the new row: both terms, the operator,
  // the result and the equals sign. `where` is the probe of this key that
  // found no repeat. The blank is placed afterwards.
  [[gnu::always_inline]] ProblemRow& append(const ProblemKey& key, const Term& result,
                                            const Probe& where) {
    const std::int32_t n = ++store_.rowCount;
    assert(n >= 1 && static_cast<std::size_t>(n) < kSlots / 2);
    assert(!where.repeat && rows_[where.slot] == 0);
    rows_[where.slot] = static_cast<std::uint16_t>(n);
    ProblemRow& row = store_.table.row(n);
    WriteTerm(row, slot::kFirstWhole, key.first);
    WriteTerm(row, slot::kSecondWhole, key.second);
    row[slot::kOperator] = key.op;
    WriteTerm(row, slot::kResultWhole, result);
    row[slot::kSign] = Code(OperatorCode::Equals);
    return row;
  }

 private:
  static constexpr std::size_t kSlotBits = 14;
  static constexpr std::size_t kSlots = std::size_t{1}
                                        << kSlotBits;  // twice the most rows a set holds

  static std::size_t indexOf(const ProblemKey& key) {
    auto pack = [](std::int32_t low, std::int32_t high) {
      return static_cast<std::uint64_t>(static_cast<std::uint32_t>(low)) |
             (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32U);
    };
    std::uint64_t h = pack(key.first.whole, key.first.numerator) * 0x9E3779B97F4A7C15ULL;
    h ^= pack(key.first.denominator, key.op) * 0xC2B2AE3D27D4EB4FULL;
    h ^= pack(key.second.whole, key.second.numerator) * 0x165667B19E3779F9ULL;
    h ^= pack(key.second.denominator, 0) * 0xD6E8FEB86659FD93ULL;
    h ^= h >> 31U;
    return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ULL) >> (64U - kSlotBits));
  }

  static ProblemKey keyOfRow(const ProblemRow& row) {
    auto term = [&row](int whole) {
      return TermAt(row,
                    IsBlank(row[static_cast<std::size_t>(whole)]) ? slot::kHiddenWhole : whole);
    };
    return {term(slot::kFirstWhole), row[slot::kOperator], term(slot::kSecondWhole)};
  }

  static bool IsBlank(std::int32_t whole) {
    return whole == kBlankMarker || whole == kDecimalBlankMarker;
  }

  ProblemStore& store_;
  std::array<std::uint16_t, kSlots> rows_{};  // row numbers; 0 is an empty slot
};

// Replaces the first (or second) term of an integer or fraction row by the
// blank (kBlankMarker, 0, 1) and keeps its value in slots 7 to 9.
inline void PlaceBlank(ProblemRow& row, bool firstTerm) {
  // An index, not a branch: which term it is, is a coin toss.
  static_assert(slot::kFirstWhole == 0);
  const int whole = slot::kSecondWhole * (firstTerm ? 0 : 1);
  WriteTerm(row, slot::kHiddenWhole, TermAt(row, whole));
  WriteTerm(row, whole, Term{kBlankMarker, 0, 1});
}

// The same for a decimal row: kDecimalBlankMarker, the value in slot 7.
inline void PlaceDecimalBlank(ProblemRow& row, bool firstTerm) {
  const std::size_t whole = firstTerm ? 0 : static_cast<std::size_t>(slot::kSecondWhole);
  row[slot::kHiddenWhole] = row[whole];
  row[whole] = kDecimalBlankMarker;
}

}  // namespace torimoa
