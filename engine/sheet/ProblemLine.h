#pragma once

// One problem of an integer or fraction sheet: circled number, first term,
// operator, second term, equals sign, result; one term is the blank box.

#include <cstdint>
#include <optional>

#include "PageGeometry.h"
#include "ProblemTable.h"
#include "SheetCanvas.h"

namespace torimoa {

// The glyph of an operator or sign code, or nothing for a code without one.
std::optional<int> SignGlyph(std::int32_t code);

struct TermEnd {
  std::int32_t x;        // cursor for the next element
  std::int32_t signTop;  // top of the sign glyph that follows the term
};

// Draws one term at cursor x in the row whose top is rowTop. With blankAllowed
// a whole part of kBlankMarker draws the answer box: small (four cells, around
// the digit band) for a whole-number hidden value, large (five cells, three
// glyph heights) when the hidden value has a fraction part.
TermEnd DrawTerm(SheetCanvas& canvas, const PageGeometry& g, std::int32_t x, std::int32_t rowTop,
                 std::int32_t whole, std::int32_t numerator, std::int32_t denominator,
                 std::int32_t hiddenNumerator, bool blankAllowed);

void DrawProblemLine(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column,
                     std::int32_t row, const ProblemRow& r);

}  // namespace torimoa
