#pragma once

// Decimal sheets: fixed-point values (times 10,000) drawn with digit glyphs
// and a hand-drawn decimal point.

#include <cstdint>

#include "PageGeometry.h"
#include "ProblemTable.h"
#include "SheetCanvas.h"

namespace torimoa {

// Draws v (0 to 9999.9999 as 0 .. 99,999,999) from pen x, digits w × h with
// their top at y, the point w / 3 wide. Leading zeros of the whole part and
// trailing zeros of the places are left out; a whole number keeps the w / 3
// gap where its point would be. Returns the pen after the number.
std::int32_t DrawDecimalNumber(SheetCanvas& canvas, std::int32_t v, std::int32_t x, std::int32_t y,
                               std::int32_t w, std::int32_t h);

void DrawDecimalLine(SheetCanvas& canvas, const PageGeometry& g, const ProblemRow& r,
                     std::int32_t column, std::int32_t row);

// The hidden value (slot 7) in the cell's answer slot, 0 as "0"; nothing for
// a row that is no problem (no kDecimalBlankMarker in slot 0 or 3). The slot's
// circled number is drawn separately (DrawAnswerNumber).
void DrawDecimalAnswer(SheetCanvas& canvas, const PageGeometry& g, const ProblemRow& r,
                       std::int32_t column, std::int32_t row);

}  // namespace torimoa
