#pragma once

// The answer band at the bottom of a sheet with answers: per problem, a small
// circled number and the value its blank box hides.

#include <cstdint>

#include "PageGeometry.h"
#include "ProblemTable.h"
#include "SheetCanvas.h"

namespace torimoa {

// The slot's circled problem number, eight tenths of a full glyph cell.
void DrawAnswerNumber(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column,
                      std::int32_t row);

// Integer and fraction answers (hidden value in slots 7 to 9), with the slot's
// circled number.
void DrawAnswer(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column, std::int32_t row,
                const ProblemRow& r);

}  // namespace torimoa
