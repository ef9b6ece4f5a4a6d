#pragma once

// Numbers and short lines of PDF syntax, built on the stack and appended to a
// string in one piece: a page holds thousands of lines such as "x y m",
// so none of them may allocate on its own. Every buffer's size follows at
// compile time from what goes into it (the count of values, the types, the
// length of each literal), so no line can run past its buffer.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace torimoa::pdf {

// Reals as PDF wants them: no exponent, at most five decimals, no trailing
// zeros. Values of 10^12 or more in size (device pixels never come near) and
// values that are not finite are written as 0.
inline constexpr double kRealLimit = 1e12;
inline constexpr std::int64_t kRealScale = 100000;  // five decimals
// Rounding can carry a value just under 10^12 to 13 whole digits; then a
// sign, a point and the five decimals.
inline constexpr std::size_t kRealChars = 1 + 13 + 1 + 5;
static_assert(kRealLimit * kRealScale <
                  static_cast<double>(std::numeric_limits<std::int64_t>::max()),
              "scaled reals must fit in 64 bits");

// Writes `v` at `at` (room for kRealChars) and returns the end.
inline char* WriteReal(char* at, double v) {
  char* const limit = at + kRealChars;
  if (!std::isfinite(v) || std::fabs(v) >= kRealLimit) {
    *at = '0';
    return at + 1;
  }
  const std::int64_t scaled = std::llround(v * static_cast<double>(kRealScale));
  if (scaled % kRealScale == 0) {
    return std::to_chars(at, limit, scaled / kRealScale).ptr;
  }
  if (scaled < 0) {
    *at++ = '-';
  }
  const std::uint64_t magnitude =
      scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  at = std::to_chars(at, limit, magnitude / kRealScale).ptr;
  *at++ = '.';
  std::uint64_t fraction = magnitude % kRealScale;
  for (std::uint64_t unit = kRealScale / 10; fraction != 0; unit /= 10) {
    *at++ = static_cast<char>('0' + fraction / unit);
    fraction %= unit;
  }
  return at;
}

template <typename T>
inline constexpr bool kUnsupportedPiece = false;

// The most characters one piece of a line can take: a real, an integer in
// decimal, one character, or a string literal without its terminator.
template <typename T>
constexpr std::size_t MostChars() {
  if constexpr (std::is_same_v<T, double>) {
    return kRealChars;
  } else if constexpr (std::is_same_v<T, char>) {
    return 1;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return std::numeric_limits<T>::digits10 + 1 + (std::is_signed_v<T> ? 1 : 0);
  } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>) {
    static_assert(std::extent_v<T> > 0);
    return std::extent_v<T> - 1;
  } else {
    static_assert(kUnsupportedPiece<T>, "a line takes doubles, integers, chars and literals");
    return 0;
  }
}

inline char* Put(char* at, double v) {
  return WriteReal(at, v);
}
inline char* Put(char* at, char c) {
  *at = c;
  return at + 1;
}
template <std::integral T>
char* Put(char* at, T v) {
  return std::to_chars(at, at + MostChars<T>(), v).ptr;
}
template <std::size_t M>
char* Put(char* at, const char (&text)[M]) {
  return std::copy_n(text, M - 1, at);
}

// Appends the pieces one after another, as written: doubles as reals,
// integers in decimal, chars and literals as they stand.
template <typename... Pieces>
void AppendLine(std::string& out, const Pieces&... pieces) {
  constexpr std::size_t kMost = (MostChars<Pieces>() + ...);
  std::array<char, kMost> line{};
  char* at = line.data();
  ((at = Put(at, pieces)), ...);
  out.append(line.data(), static_cast<std::size_t>(at - line.data()));
}

// Appends "v1 v2 ... op\n": the operands, then the operator.
template <std::size_t N, std::size_t M>
void AppendNumbers(std::string& out, const double (&values)[N], const char (&op)[M]) {
  static_assert(N > 0, "an operator line takes at least one operand");
  constexpr std::size_t kMost = N * (kRealChars + 1) + (M - 1) + 1;
  std::array<char, kMost> line{};
  char* at = line.data();
  for (const double v : values) {
    at = WriteReal(at, v);
    *at++ = ' ';
  }
  at = Put(at, op);
  *at++ = '\n';
  out.append(line.data(), static_cast<std::size_t>(at - line.data()));
}

// "id 0 R", a reference to object `id`.
inline std::string Ref(int id) {
  std::string ref;
  AppendLine(ref, id, " 0 R");
  return ref;
}

}  // namespace torimoa::pdf
