#include "AnswerKey.h"

#include <algorithm>
#include <array>

#include "GlyphIndex.h"

namespace torimoa {
namespace {

// A run has at most a few hundred thousand sheets; 19 digits hold any int64.
constexpr std::size_t kMostDigits = 19;

}  // namespace

std::int32_t DrawSheetNumber(SheetCanvas& canvas, std::int64_t number, std::int32_t left,
                             std::int32_t top, std::int32_t cw, std::int32_t ch) {
  std::array<int, kMostDigits> digits{};
  std::size_t count = 0;
  std::int64_t rest = std::max<std::int64_t>(number, 0);
  do {
    digits[count++] = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest > 0 && count < kMostDigits);
  const std::int32_t right = left + (static_cast<std::int32_t>(count) + 1) * cw;
  canvas.drawGlyph(glyph::kAnswerBox, left, top, right, top + 2 * ch);
  std::int32_t x = left + cw / 2;
  const std::int32_t digitTop = top + ch / 2;
  while (count > 0) {
    canvas.drawGlyph(glyph::Digit(digits[--count]), x, digitTop, x + cw, digitTop + ch);
    x += cw;
  }
  return right;
}

void DrawSheetNumberInHeader(SheetCanvas& canvas, const PageGeometry& g, std::int64_t number) {
  DrawSheetNumber(canvas, number, g.sideMargin, g.sideMargin - g.glyphHeight / 2, g.glyphWidth,
                  g.glyphHeight);
}

AnswerKeyLayout ComputeAnswerKeyLayout(PageSize page, std::int32_t perSheet) {
  AnswerKeyLayout key;
  key.band = ComputePageGeometry(page, perSheet, /*answers=*/true);
  const PageGeometry& g = key.band;
  key.bandTop = g.pageHeight - g.bottomBand;
  key.firstBlockTop = g.sideMargin;
  // The mark (two glyphs high), a quarter glyph, the lines: the last line's
  // lowest mark is a fraction's denominator, 2.5 small glyphs below its top.
  const std::int32_t firstLine = 2 * g.glyphHeight + g.glyphHeight / 4;
  const std::int32_t lines = ((3 * g.rowPitch) / 7) * (g.columnCount - 1);
  const std::int32_t lowest = (5 * g.smallGlyphHeight) / 2;
  key.blockHeight = firstLine + lines + lowest + g.glyphHeight;
  const std::int32_t room = g.pageHeight - 2 * g.sideMargin;
  key.blocksPerPage = std::max(1, room / std::max(1, key.blockHeight));
  return key;
}

std::int64_t AnswerKeyPageCount(const AnswerKeyLayout& key, std::int64_t sheets) {
  if (sheets <= 0) {
    return 0;
  }
  return (sheets + key.blocksPerPage - 1) / key.blocksPerPage;
}

std::int32_t KeyBandTop(const AnswerKeyLayout& key, std::int32_t slot) {
  const PageGeometry& g = key.band;
  const std::int32_t firstLine = KeyBlockTop(key, slot) + 2 * g.glyphHeight + g.glyphHeight / 4;
  // On a sheet the first line's top (AnswerTop of column 1) stands this far
  // below the band's top.
  return firstLine - (g.glyphHeight + g.glyphHeight / 5);
}

void DrawKeyBlockNumber(SheetCanvas& canvas, const AnswerKeyLayout& key, std::int32_t slot,
                        std::int64_t number) {
  DrawSheetNumber(canvas, number, key.band.sideMargin, KeyBlockTop(key, slot), key.band.glyphWidth,
                  key.band.glyphHeight);
}

}  // namespace torimoa
