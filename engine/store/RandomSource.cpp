#include "RandomSource.h"

#include <chrono>

namespace torimoa {

RandomSource::RandomSource() {
  reseed();
}

void RandomSource::seed(std::uint64_t value) {
  state_ = value;
}

void RandomSource::reseed() {
  if (fixedSeed_) {
    seed(*fixedSeed_);
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  seed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void RandomSource::script(std::span<const std::int32_t> draws) {
  script_.assign(draws.begin(), draws.end());
  next_ = 0;
  scripted_ = true;
}

void RandomSource::endScript() {
  script_.clear();
  next_ = 0;
  scripted_ = false;
}

std::int32_t RandomSource::nextScripted() {
  if (next_ >= script_.size()) {
    return 0;
  }
  return script_[next_++];
}

}  // namespace torimoa
