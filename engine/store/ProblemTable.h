#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ProblemCodes.h"
#include "RandomSource.h"
#include "StatusMark.h"

namespace torimoa {

using ProblemRow = std::array<std::int32_t, kSlotCount>;

// Far more rows than any generation stores (at most 8,000).
inline constexpr std::int32_t kTableRows = 100000;

// The fixed table of problem rows, numbered from 1, zero at start.
//
// A set uses a few thousand of the 100,000 rows, so the table remembers the
// highest row handed out for writing since the last clear; a clear zeroes
// only up to there, since every row beyond it is zero already. The memory
// comes zeroed from the system, page by page as it is first touched, so
// making the table costs no sweep of its 6.4 MB either.
class ProblemTable {
 public:
  ProblemTable();

  ProblemRow& row(std::int32_t n) {
    assert(n >= 1 && n <= kTableRows);
    if (n > written_) {
      written_ = n;
    }
    return rows_[static_cast<std::size_t>(n - 1)];
  }
  const ProblemRow& row(std::int32_t n) const {
    assert(n >= 1 && n <= kTableRows);
    return rows_[static_cast<std::size_t>(n - 1)];
  }

  // Every slot of every row reads 0 afterwards.
  void clear();

 private:
  struct Free {
    void operator()(ProblemRow* rows) const { std::free(rows); }
  };
  std::unique_ptr<ProblemRow[], Free> rows_;
  // Rows above this one have not been written since the last clear.
  std::int32_t written_ = 0;
};

// The problem table and its two counters. rowCount counts stored rows while a
// generator runs and is the row cursor while a print run walks the set;
// problemCount is the number of rows the last generation stored.
struct ProblemStore {
  ProblemTable table;
  std::int32_t rowCount = 0;
  std::int32_t problemCount = 0;
};

// The clear: erases the status mark and zeroes the whole table. The counters
// keep their values.
void ClearSet(ProblemStore& store, StatusMarkSink& mark);

// The shuffle of rows 1 .. problemCount: for i = 1 .. N, exchange row i with
// row 1 + RandomBelow(N - 2). Exactly N draws; nothing for N of 0 or less.
void ReshuffleSet(ProblemStore& store, RandomSource& random);

// What a press works on, from its generator to its last sheet: the table with
// its counters, the random source that fills and reshuffles it, and whoever
// shows the status mark.
struct TableContext {
  ProblemStore& store;
  RandomSource& random;
  StatusMarkSink& mark;
};

}  // namespace torimoa
