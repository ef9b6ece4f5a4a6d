#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "ProblemCodes.h"
#include "RandomSource.h"
#include "StatusMark.h"

namespace torimoa {

using ProblemRow = std::array<std::int32_t, kSlotCount>;

// Far more rows than any generation stores (at most 8,000).
inline constexpr std::int32_t kTableRows = 100000;

// The fixed table of problem rows, numbered from 1.
class ProblemTable {
 public:
  ProblemRow& row(std::int32_t n) {
    assert(n >= 1 && n <= kTableRows);
    return rows_[static_cast<std::size_t>(n - 1)];
  }
  const ProblemRow& row(std::int32_t n) const {
    assert(n >= 1 && n <= kTableRows);
    return rows_[static_cast<std::size_t>(n - 1)];
  }
  // Every slot of every row, used or not.
  void zeroAll();

 private:
  std::array<ProblemRow, kTableRows> rows_{};
};

// The problem table and its two counters. RowCount counts stored rows while a
// generator runs and is the row cursor while a print run walks the set.
struct ProblemStore {
  ProblemTable table;
  std::int32_t RowCount = 0;
  std::int32_t ProblemCount = 0;
};

// The program-wide store (6.4 MB, allocated once for the life of the program).
ProblemStore& TheProblemStore();

// The clear: erases the status mark and zeroes the whole table. The counters
// keep their values.
void Button4Click(ProblemStore& store, StatusMarkSink& mark);

// The shuffle of rows 1 .. ProblemCount: for i = 1 .. N, exchange row i with
// row 1 + RandomBelow(N - 2). Exactly N draws; nothing for N of 0 or less.
void Button7Click(ProblemStore& store, RandomSource& random);

}  // namespace torimoa
