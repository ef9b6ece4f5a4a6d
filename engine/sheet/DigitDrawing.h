#pragma once

// Whole numbers and stacked fractions from digit glyphs, at any cell size.
// Positions and sizes in device pixels.

#include <cstdint>

#include "SheetCanvas.h"

namespace torimoa {

// Number of digits DrawDigits writes for v (1 to 4).
std::int32_t DigitCount(std::int32_t v);

// Draws v left to right, one cw × ch cell per digit starting at x, without
// leading zeros and at most four digits; returns the left edge after the last.
std::int32_t DrawDigits(SheetCanvas& canvas, std::int32_t v, std::int32_t x, std::int32_t top,
                        std::int32_t cw, std::int32_t ch);

// A stacked fraction: numerator cells at `top`, the bar a quarter cell below
// them, the denominator half a cell below. The digits stand half a cell right
// of x; the bar covers the denominator plus a quarter cell each side. Returns
// x + (k + 1) × cw for a k-digit denominator.
std::int32_t DrawFraction(SheetCanvas& canvas, std::int32_t x, std::int32_t top,
                          std::int32_t numerator, std::int32_t denominator, std::int32_t cw,
                          std::int32_t ch);

}  // namespace torimoa
