#pragma once

// The glyph pictures and a table filled from them, as a press fills it: what
// every test that draws glyphs starts from. Make it once the application
// object exists (a member of a QtTest object is made after it).

#include <memory>

#include "GlyphTable.h"

namespace torimoa::test {

class FilledGlyphs {
 public:
  FilledGlyphs() : holder_(std::make_unique<GlyphHolder>()) { Button2Click(table_, *holder_); }

  const GlyphTable& table() const { return table_; }

 private:
  // On the heap: the table points into it.
  std::unique_ptr<GlyphHolder> holder_;
  GlyphTable table_;
};

}  // namespace torimoa::test
