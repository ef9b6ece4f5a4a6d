#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace torimoa {

// The pseudo-random source of a workbench. Generators and the shuffle draw from
// it; every generation reseeds it from the clock, unless a fixed seed was set
// (tests and the --seed option). Tests may also script the exact draws.
// The 128-bit product of a and b folded to 64 bits (high half xor low half),
// the mixing step of the random source. Natively through the compiler's
// 128-bit integers; WebAssembly has none and would call a library routine for
// every draw, so there it is put together from four 32-bit products, which
// gives the same bits (a check compares the two over many values).
constexpr std::uint64_t FoldedProductFrom32(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFFULL;
  const std::uint64_t aLow = a & kLow32;
  const std::uint64_t aHigh = a >> 32U;
  const std::uint64_t bLow = b & kLow32;
  const std::uint64_t bHigh = b >> 32U;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highHigh = aHigh * bHigh;
  // The middle column: the carries out of bits 32..63 of the full product.
  const std::uint64_t middle = (lowLow >> 32U) + (highLow & kLow32) + (lowHigh & kLow32);
  const std::uint64_t high = highHigh + (highLow >> 32U) + (lowHigh >> 32U) + (middle >> 32U);
  const std::uint64_t low = a * b;
  return high ^ low;
}

#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
inline std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b) {
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product >> 64U) ^ static_cast<std::uint64_t>(product);
}
#else
constexpr std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b) {
  return FoldedProductFrom32(a, b);
}
#endif

// The numbers a set drawn from the clock gets: nine digits at most, so that
// a teacher can read one off the preview and give it again.
inline constexpr std::uint64_t kSetNumbersBelow = 1'000'000'000;

class RandomSource {
 public:
  RandomSource();

  // Uniform over 0 .. n-1. For n of 0 or less it returns 0 and still advances
  // the sequence, so every call is exactly one draw.
  std::int32_t RandomBelow(std::int32_t n) {
    ++draws_;
    if (scripted_) [[unlikely]] {
      return nextScripted();
    }
    const std::uint32_t x = next32();
    if (n <= 0) {
      return 0;
    }
    return boundedFrom(x, static_cast<std::uint32_t>(n));
  }

  // Reseeds for a new generation: from the fixed seed when one is set, from the
  // system clock otherwise.
  void reseed();
  void setFixedSeed(std::optional<std::uint64_t> seed) { fixedSeed_ = seed; }
  std::optional<std::uint64_t> fixedSeed() const { return fixedSeed_; }
  // The seed of the last reseed: the fixed one, or the set number drawn from
  // the clock. Seeding with it again gives the same draws.
  std::uint64_t lastSeed() const { return lastSeed_; }
  void seed(std::uint64_t value);

  // From now on RandomBelow returns these values in order, whatever n is, and
  // 0 once they run out. Reseeding does not end the script.
  void script(std::span<const std::int32_t> draws);
  void endScript();
  bool scriptExhausted() const { return scripted_ && next_ >= script_.size(); }

  // Draws made since construction or the last resetDrawCount().
  std::uint64_t drawCount() const { return draws_; }
  void resetDrawCount() { draws_ = 0; }

 private:
  // wyrand: the state only advances by a constant, so consecutive draws do
  // not wait on one another; the 128-bit product does the mixing.
  std::uint32_t next32() {
    state_ += 0xA0761D6478BD642FULL;
    return static_cast<std::uint32_t>(FoldedProduct(state_, state_ ^ 0xE7037ED1A0B428DBULL));
  }

  // Lemire's multiply-and-reject: unbiased, rarely divides.
  std::int32_t boundedFrom(std::uint32_t x, std::uint32_t n) {
    std::uint64_t m = static_cast<std::uint64_t>(x) * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
      const std::uint32_t threshold = (0U - n) % n;
      while (low < threshold) {
        m = static_cast<std::uint64_t>(next32()) * n;
        low = static_cast<std::uint32_t>(m);
      }
    }
    return static_cast<std::int32_t>(m >> 32U);
  }

  std::int32_t nextScripted();

  std::uint64_t state_ = 0;
  std::uint64_t lastSeed_ = 0;
  std::uint64_t draws_ = 0;
  std::optional<std::uint64_t> fixedSeed_;
  bool scripted_ = false;
  std::vector<std::int32_t> script_;
  std::size_t next_ = 0;
};

}  // namespace torimoa
