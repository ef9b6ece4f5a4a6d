/*
 * Copies rows 1 .. problemCount, both counters and the random source, and writes them back on
 * restore. Rows past the set are neither copied nor rewritten.
 */
#include "SetSnapshot.h"

#include <algorithm>

namespace torimoa {
namespace {

std::int32_t RowsOfTheSet(const ProblemStore& store) {
  // A negative count copies nothing, and a count past the table stops at kTableRows.
  return std::clamp(store.problemCount, 0, kTableRows);
}

}  // namespace

SetSnapshot::SetSnapshot(const ProblemStore& store, const RandomSource& random)
    : rowCount_(store.rowCount), problemCount_(store.problemCount), random_(random) {
  const std::int32_t count = RowsOfTheSet(store);
  rows_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t n = 1; n <= count; ++n) {
    rows_.push_back(store.table.row(n));
  }
}

void SetSnapshot::restore(ProblemStore& store, RandomSource& random) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    store.table.row(static_cast<std::int32_t>(i) + 1) = rows_[i];
  }
  store.rowCount = rowCount_;
  store.problemCount = problemCount_;
  // The whole source is assigned, so its state, draw count, fixed seed and any script return as
  // well.
  random = random_;
}

}  // namespace torimoa
