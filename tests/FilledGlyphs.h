#pragma once

// A glyph table filled from the program's pictures, as every press has it:
// what every test that draws glyphs starts from.

#include "GlyphTable.h"

namespace torimoa::test {

class FilledGlyphs {
 public:
  FilledGlyphs() { FillGlyphTable(table_); }

  const GlyphTable& table() const { return table_; }

 private:
  GlyphTable table_;
};

}  // namespace torimoa::test
