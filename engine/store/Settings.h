#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torimoa {

// Limits of a spin edit that has them (the fraction settings).
struct SpinLimits {
  std::int32_t low;
  std::int32_t high;
};
inline constexpr SpinLimits kFractionLimits{10, 99};

// Everything the window's controls hold, read at the moment of use. The
// defaults are the window's at start; the command line starts from them too.
struct Settings {
  std::int32_t sheets = 1;           // "作 成 枚 数", unbounded
  std::int32_t perSheet = 30;        // hidden; set by the count buttons
  std::int32_t maxInteger = 1000;    // "最 大 整 数", unbounded
  std::int32_t maxDenominator = 36;  // "分数最大分母", kFractionLimits
  std::int32_t maxWhole = 25;        // "分数最大整数", kFractionLimits
  bool answers = false;              // "答えつき"
  // "答えは別の紙に": every sheet numbered, the run's answers on pages of
  // their own after the sheets
  bool answerKey = false;
  std::int32_t addSubPlaces = 1;  // item of "小数加減": 0 "小数第１位まで", 1 "小数第２位まで"
  std::int32_t mulDivPlaces = 0;  // item of "小数乗除": 0 "小数第２位まで", 1 "小数第４位まで"
};

// A limited spin edit brings a value back to the nearest limit.
constexpr std::int32_t ClampToLimits(std::int32_t value, SpinLimits limits) {
  return value < limits.low ? limits.low : (value > limits.high ? limits.high : value);
}

// A whole number in 32 bits: optional sign, decimal digits, nothing else.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// How a spin edit reads its text: text that is not a whole number reads as
// the lower limit (0 when the control has none); a limited one is clamped.
std::int32_t ReadSpinText(std::string_view text, std::optional<SpinLimits> limits);

}  // namespace torimoa
