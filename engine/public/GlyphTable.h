#pragma once

// The glyph table through which sheets reach the hand-drawn pictures.

#include <array>

#include "GlyphIndex.h"
#include "GlyphPicture.h"

namespace torimoa {

// 53 references, empty until filled. Entries point into the program's
// pictures, which live as long as the program.
struct GlyphTable {
  std::array<const GlyphPicture*, glyph::kCount> entries{};
};

// Fills entries 0 to 21 and 23 to 52 from the pictures; 22 stays empty, and
// entries 10 and 19 share the decimal point.
void FillGlyphTable(GlyphTable& table);

// Entry k, or nullptr for an empty entry or an index outside the table.
const GlyphPicture* GlyphEntry(const GlyphTable& table, int k);

// The box a glyph's strokes keep within, in its frame units: the frame, and
// a whole pen on every side for the round ends of its widest pen.
struct FrameBox {
  double left;
  double top;
  double right;
  double bottom;
};
FrameBox InkBox(const GlyphPicture& picture);

}  // namespace torimoa
