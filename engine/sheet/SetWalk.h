#pragma once

// The order in which a print run meets the rows of a set, walked without
// touching the set. The cursor goes down rows 1, 2, 3, …; arriving at the
// set's last row reshuffles the order (the table's shuffle, made on row
// numbers) and starts again at its first. So a walk shows exactly the rows a
// cursor over a table reshuffled in place would show, while the table, its
// counters and the workbench's random source stay as the generator left
// them: a preview, the printed run and the answer key all walk the same way
// from the same start.

#include <cstdint>
#include <vector>

#include "ProblemTable.h"
#include "RandomSource.h"

namespace torimoa {

class SetWalk {
 public:
  // Starts at the set's first row; the reshuffles draw from a copy of
  // `random`. The store must outlive the walk and keep its rows.
  SetWalk(const ProblemStore& store, const RandomSource& random);

  // The row for the next cell.
  const ProblemRow& next();

  // Draws made by the reshuffles so far.
  std::uint64_t draws() const { return random_.drawCount(); }

 private:
  void reshuffle();

  const ProblemTable& table_;
  std::int32_t problemCount_;  // as the shuffle reads it
  std::int32_t wrap_;          // where the cursor turns: problemCount, within the table
  RandomSource random_;
  // Row numbers in walking order; empty until the first reshuffle, while the
  // order is the table's own.
  std::vector<std::int32_t> order_;
  std::int32_t cursor_ = 0;
};

}  // namespace torimoa
