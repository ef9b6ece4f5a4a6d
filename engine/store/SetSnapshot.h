#pragma once

// A generated set as a print run finds it: the rows, both counters and the
// random source that the run's reshuffles draw from. Taken before a run and
// put back, it lets the same run be made again and give the same sheets, cell
// for cell (a preview, then the sheets it showed).

#include <cstdint>
#include <vector>

#include "ProblemTable.h"
#include "RandomSource.h"

namespace torimoa {

class SetSnapshot {
 public:
  SetSnapshot(const ProblemStore& store, const RandomSource& random);

  // The store and the source as they were when the snapshot was taken. Rows
  // past the set are zero then as now: a run only permutes rows of the set.
  void restore(ProblemStore& store, RandomSource& random) const;

 private:
  std::vector<ProblemRow> rows_;  // rows 1 .. problemCount
  std::int32_t rowCount_;
  std::int32_t problemCount_;
  RandomSource random_;
};

}  // namespace torimoa
