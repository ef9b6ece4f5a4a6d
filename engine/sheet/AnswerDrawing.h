#pragma once

// The answer band at the bottom of a sheet with answers: per problem, a small
// circled number and the value its blank box hides.

#include <cstdint>

#include "PageGeometry.h"
#include "ProblemTable.h"
#include "SheetCanvas.h"

namespace torimoa {

// Whether the row is a problem: one of its terms (slot 0 or 3) is the blank,
// marked with `marker` (kBlankMarker or kDecimalBlankMarker). A row past the
// generated ones is all zero and is none.
constexpr bool HoldsBlank(const ProblemRow& r, std::int32_t marker) {
  return r[slot::kFirstWhole] == marker || r[slot::kSecondWhole] == marker;
}

// The slot's circled problem number, eight tenths of a full glyph cell.
void DrawAnswerNumber(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column,
                      std::int32_t row);

// Integer and fraction answers (hidden value in slots 7 to 9), with the slot's
// circled number. A problem whose answer is 0 shows the digit 0 in the
// whole-part cell, so that its slot does not look unanswered; a row that is
// no problem shows the circled number alone.
void DrawAnswer(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column, std::int32_t row,
                const ProblemRow& r);

}  // namespace torimoa
