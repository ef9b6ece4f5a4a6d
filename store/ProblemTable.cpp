#include "ProblemTable.h"

#include <cstring>
#include <memory>
#include <utility>

namespace torimoa {

void ProblemTable::zeroAll() {
  std::memset(rows_.data(), 0, sizeof(rows_));
}

ProblemStore& TheProblemStore() {
  static const auto store = std::make_unique<ProblemStore>();
  return *store;
}

void Button4Click(ProblemStore& store, StatusMarkSink& mark) {
  mark.setStatusMark(StatusMark::Idle);
  store.table.zeroAll();
}

void Button7Click(ProblemStore& store, RandomSource& random) {
  const std::int32_t n = store.ProblemCount;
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
