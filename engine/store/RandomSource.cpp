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
    lastSeed_ = *fixedSeed_;
    return;
  }
  // The clock's nanoseconds, mixed (splitmix64's finaliser) so that a coarse
  // clock still spreads over every set number, then brought below
  // kSetNumbersBelow: a number a teacher can read off the preview and type.
  auto x = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
  x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
  x ^= x >> 31U;
  lastSeed_ = x % kSetNumbersBelow;
  seed(lastSeed_);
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
