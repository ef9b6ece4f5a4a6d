#include "ProblemTable.h"

#include <cstring>
#include <new>
#include <utility>

namespace torimoa {

ProblemTable::ProblemTable()
    : rows_(static_cast<ProblemRow*>(std::calloc(kTableRows, sizeof(ProblemRow)))) {
  if (!rows_) {
    throw std::bad_alloc();
  }
}

void ProblemTable::clear() {
  std::memset(static_cast<void*>(rows_.get()), 0,
              static_cast<std::size_t>(written_) * sizeof(ProblemRow));
  written_ = 0;
}

void ClearSet(ProblemStore& store, StatusMarkSink& mark) {
  mark.setStatusMark(StatusMark::Idle);
  store.table.clear();
}

void ReshuffleSet(ProblemStore& store, RandomSource& random) {
  const std::int32_t n = store.problemCount;
  if (n <= 0) {
    return;
  }
  // The partner comes from rows 1 .. N-2 only; with N of 1 or 2 the range is
  // empty and RandomBelow answers 0, so the partner is row 1.
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t p = 1 + random.RandomBelow(n - 2);
    if (p != i) {
      std::swap(store.table.row(i), store.table.row(p));
    }
  }
}

}  // namespace torimoa
