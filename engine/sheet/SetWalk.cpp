#include "SetWalk.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace torimoa {

SetWalk::SetWalk(const ProblemStore& store, const RandomSource& random)
    : table_(store.table),
      problemCount_(store.problemCount),
      wrap_(std::min(store.problemCount, kTableRows)),
      random_(random) {
  random_.resetDrawCount();
}

void SetWalk::reshuffle() {
  // ReshuffleSet on row numbers: for i = 1 .. N, exchange place i with place
  // 1 + RandomBelow(N - 2); exactly N draws, none for N of 0 or less.
  const std::int32_t n = problemCount_;
  if (n <= 0) {
    return;
  }
  if (order_.empty()) {
    order_.resize(static_cast<std::size_t>(std::max(wrap_, 1)));
    std::iota(order_.begin(), order_.end(), 1);
  }
  const auto places = static_cast<std::int32_t>(order_.size());
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t p = 1 + random_.RandomBelow(n - 2);
    if (p != i && i <= places && p <= places) {
      std::swap(order_[static_cast<std::size_t>(i - 1)], order_[static_cast<std::size_t>(p - 1)]);
    }
  }
}

const ProblemRow& SetWalk::next() {
  ++cursor_;
  if (cursor_ >= wrap_) {
    reshuffle();
    cursor_ = 1;
  }
  const std::int32_t row = order_.empty() ? cursor_ : order_[static_cast<std::size_t>(cursor_ - 1)];
  return table_.row(row);
}

}  // namespace torimoa
