#pragma once

// What a press reads besides its row: the settings a teacher sets before
// pressing a count button. The defaults are the window's at start; every
// face starts from them.

#include <cstdint>

namespace torimoa {

// The range a limited number setting keeps to (the fraction settings).
struct FieldLimits {
  std::int32_t low;
  std::int32_t high;
};
inline constexpr FieldLimits kFractionLimits{10, 99};

struct Settings {
  std::int32_t sheets = 1;           // "作 成 枚 数", unbounded
  std::int32_t perSheet = 30;        // set by the count button pressed
  std::int32_t maxInteger = 1000;    // "最 大 整 数", unbounded
  // item of "たし算・ひき算のけた": 0 "2けた", 1 "3けた", 2 "4けた"; the
  // terms of the integer additions and subtractions run to that many digits
  std::int32_t addSubDigits = 0;
  std::int32_t maxDenominator = 36;  // "分数最大分母", kFractionLimits
  std::int32_t maxWhole = 25;        // "分数最大整数", kFractionLimits
  bool answers = false;              // "答えつき"
  // "答えは別の紙に": every sheet numbered, the run's answers on pages of
  // their own after the sheets
  bool answerKey = false;
  std::int32_t addSubPlaces = 1;  // item of "小数加減": 0 "小数第１位まで", 1 "小数第２位まで"
  std::int32_t mulDivPlaces = 0;  // item of "小数乗除": 0 "小数第２位まで", 1 "小数第４位まで"
};

// A limited setting brings a value back to the nearest limit.
constexpr std::int32_t ClampToLimits(std::int32_t value, FieldLimits limits) {
  return value < limits.low ? limits.low : (value > limits.high ? limits.high : value);
}

}  // namespace torimoa
