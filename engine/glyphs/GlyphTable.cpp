#include "GlyphTable.h"

#include <algorithm>
#include <string_view>

namespace torimoa {
namespace {

// The picture behind every entry of the table; entries 10 and 19 share the
// decimal point, entry 22 has none.
constexpr std::array<std::string_view, glyph::kCount> kEntryFiles = {
    "digit-0.svg",
    "digit-1.svg",
    "digit-2.svg",
    "digit-3.svg",
    "digit-4.svg",
    "digit-5.svg",
    "digit-6.svg",
    "digit-7.svg",
    "digit-8.svg",
    "digit-9.svg",
    "decimal-point.svg",
    "plus.svg",
    "minus.svg",
    "times.svg",
    "divide.svg",
    "equals.svg",
    "parenthesis-open.svg",
    "parenthesis-close.svg",
    "name-label.svg",
    "decimal-point.svg",
    "coffee-cup.svg",
    "answer-box.svg",
    "",
    "circled-01.svg",
    "circled-02.svg",
    "circled-03.svg",
    "circled-04.svg",
    "circled-05.svg",
    "circled-06.svg",
    "circled-07.svg",
    "circled-08.svg",
    "circled-09.svg",
    "circled-10.svg",
    "circled-11.svg",
    "circled-12.svg",
    "circled-13.svg",
    "circled-14.svg",
    "circled-15.svg",
    "circled-16.svg",
    "circled-17.svg",
    "circled-18.svg",
    "circled-19.svg",
    "circled-20.svg",
    "circled-21.svg",
    "circled-22.svg",
    "circled-23.svg",
    "circled-24.svg",
    "circled-25.svg",
    "circled-26.svg",
    "circled-27.svg",
    "circled-28.svg",
    "circled-29.svg",
    "circled-30.svg",
};

}  // namespace

const GlyphPicture* FindGlyphPicture(std::string_view file) {
  const auto pictures = GlyphPictures();
  const auto it = std::lower_bound(
      pictures.begin(), pictures.end(), file,
      [](const GlyphPicture& picture, std::string_view name) { return picture.file < name; });
  return it != pictures.end() && it->file == file ? &*it : nullptr;
}

void FillGlyphTable(GlyphTable& table) {
  for (std::size_t k = 0; k < kEntryFiles.size(); ++k) {
    table.entries[k] = kEntryFiles[k].empty() ? nullptr : FindGlyphPicture(kEntryFiles[k]);
  }
}

const GlyphPicture* GlyphEntry(const GlyphTable& table, int k) {
  if (k < 0 || k >= glyph::kCount) {
    return nullptr;
  }
  return table.entries[static_cast<std::size_t>(k)];
}

FrameBox InkBox(const GlyphPicture& picture) {
  double widest = 0;
  for (const GlyphInk& ink : picture.inks) {
    widest = std::max(widest, ink.penWidth);
  }
  // Round pen ends reach half a pen beyond the outermost strokes; the strokes
  // keep to the frame, so a whole pen on every side holds them with room.
  return {-widest, -widest, picture.frameWidth + widest, picture.frameHeight + widest};
}

}  // namespace torimoa
