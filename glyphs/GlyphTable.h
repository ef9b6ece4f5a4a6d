#pragma once

// The glyph table through which sheets reach the hand-drawn pictures, and the
// one drawing operation.

#include <array>
#include <memory>

#include "GlyphIndex.h"

class QPainter;

namespace torimoa {

// One parsed picture; what it holds is the glyph module's business.
class GlyphPicture;

// Owns every picture, parsed once at start-up and kept for the life of the
// program (the hidden holder form). Create it after the Qt application object.
class GlyphHolder {
 public:
  GlyphHolder();
  ~GlyphHolder();
  GlyphHolder(const GlyphHolder&) = delete;
  GlyphHolder& operator=(const GlyphHolder&) = delete;

  // The picture that Button2Click stores at entry k (nullptr for entry 22).
  const GlyphPicture* pictureFor(int k) const;

 private:
  struct Pictures;
  std::unique_ptr<Pictures> pictures_;
};

// 53 references, empty until the first fill. Entries do not own their pictures.
struct GlyphTable {
  std::array<const GlyphPicture*, glyph::kCount> entries{};
};

// The program-wide table.
GlyphTable& TheGlyphTable();

// Fills the table from the holder: entries 0 to 21 and 23 to 52; 22 stays empty.
void Button2Click(GlyphTable& table, const GlyphHolder& holder);

// Stretches entry k to fill (left, top)-(right, bottom) in the painter's
// coordinates (device pixels of the page), right and bottom exclusive, without
// keeping proportions. Only ink reaches the page. An empty entry or an index
// outside the table draws nothing.
void DrawGlyph(QPainter& painter, const GlyphTable& table, int k, int left, int top, int right,
               int bottom);

}  // namespace torimoa
