#pragma once

// Reads a fuzz input as a stream of values; past its end every value is 0,
// so every input, however short, is a complete case.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace torimoa::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

  template <typename T>
  requires std::is_integral_v<T> T take() {
    T value{};
    const std::size_t n = std::min(sizeof value, bytes_.size());
    std::memcpy(&value, bytes_.data(), n);
    bytes_ = bytes_.subspan(n);
    return value;
  }

  // A value from 0 to `count` - 1, from one byte.
  std::size_t choose(std::size_t count) { return take<std::uint8_t>() % count; }

  bool empty() const { return bytes_.empty(); }
  std::span<const std::uint8_t> rest() const { return bytes_; }

 private:
  std::span<const std::uint8_t> bytes_;
};

// A broken property: says which, and ends the run so that libFuzzer keeps the
// input that broke it.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

inline void Require(bool holds, const std::string& what) {
  if (!holds) {
    Broken(what);
  }
}

}  // namespace torimoa::fuzz
