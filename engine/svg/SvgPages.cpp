/*
 * Turns glyph drawings into SVG text, one page per sheet. Between beginSheet and endSheet,
 * drawGlyph and lineTo append to body_, and used_ marks each glyph drawn. endSheet wraps the body
 * in a page sized in sheet dots, defining only the glyphs that sheet used. It keeps the page
 * unless the running byte total since prepare passes mostBytes. GlyphSvg renders a single glyph as
 * a standalone picture.
 */
#include "SvgPages.h"

#include <algorithm>
#include <cmath>

#include "PdfNumbers.h"

namespace torimoa {
namespace {

// A number as the PDF writer writes it: no exponent, at most five decimals.
void AppendNumber(std::string& out, double value) {
  std::array<char, pdf::kRealChars> buffer{};
  // WriteReal returns the end of what it wrote, and the difference gives the length appended.
  const char* end = pdf::WriteReal(buffer.data(), value);
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void AppendNumbers(std::string& out, std::initializer_list<double> values) {
  bool first = true;
  for (const double v : values) {
    if (!first) {
      out += ' ';
    }
    first = false;
    AppendNumber(out, v);
  }
}

}  // namespace

void AppendGlyphPaths(std::string& out, const GlyphPicture& picture, double penScale) {
  for (const GlyphInk& ink : picture.inks) {
    out += "<path stroke-width=\"";
    AppendNumber(out, ink.penWidth * penScale);
    out += "\" d=\"";
    std::size_t p = 0;
    for (const PathVerb verb : ink.verbs) {
      // A MoveTo verb takes one point; every other verb takes three, written as a cubic curve.
      const std::size_t points = verb == PathVerb::MoveTo ? 1 : 3;
      // When the points run out, the rest of this ink's verbs are dropped, but the path written so
      // far is kept.
      if (p + points > ink.points.size()) {
        break;
      }
      out += verb == PathVerb::MoveTo ? 'M' : 'C';
      for (std::size_t i = 0; i < points; ++i) {
        if (i > 0) {
          out += ' ';
        }
        AppendNumbers(out, {ink.points[p + i].x, ink.points[p + i].y});
      }
      p += points;
    }
    out += "\"/>";
  }
}

std::string GlyphSvg(const GlyphPicture& picture, double penScale) {
  // The viewBox spans the glyph's frame, so the picture scales to whatever size shows it.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
  AppendNumbers(svg, {picture.frameWidth, picture.frameHeight});
  svg +=
      "\" fill=\"none\" stroke=\"currentColor\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\">";
  AppendGlyphPaths(svg, picture, penScale);
  svg += "</svg>";
  return svg;
}

// Page points convert to dots at 72 points per inch; for example, 595 points at 300 dots per inch
// round to 2479.
SvgPagesTarget::SvgPagesTarget(PageSize pagePoints, const GlyphTable& table, std::int64_t mostBytes)
    : table_(table),
      pagePixels_{
          static_cast<std::int32_t>(std::lround(pagePoints.width * kSheetDotsPerInch / 72.0)),
          static_cast<std::int32_t>(std::lround(pagePoints.height * kSheetDotsPerInch / 72.0))},
      mostBytes_(mostBytes) {}

TargetStatus SvgPagesTarget::prepare() {
  pages_.clear();
  written_ = 0;
  return {};
}

// Each sheet starts with no glyphs marked used, a pen width of 1 and the pen at the origin.
TargetStatus SvgPagesTarget::beginSheet(std::int64_t /*sheet*/, std::int64_t /*sheetCount*/) {
  body_.clear();
  used_.fill(false);
  penWidth_ = 1;
  x_ = 0;
  y_ = 0;
  return {};
}

void SvgPagesTarget::drawGlyph(int k, int left, int top, int right, int bottom) {
  const GlyphPicture* picture = GlyphEntry(table_, k);
  // An unknown glyph, an empty or inverted box, or a frame without size draws nothing and leaves
  // the glyph unmarked.
  if (picture == nullptr || right <= left || bottom <= top || picture->frameWidth <= 0 ||
      picture->frameHeight <= 0) {
    return;
  }
  used_[static_cast<std::size_t>(k)] = true;
  body_ += "<use href=\"#g";
  body_ += std::to_string(k);
  body_ += "\" transform=\"matrix(";
  // The matrix scales the glyph's frame onto the box and moves it to left, top. A frame 100 wide
  // drawn into a box 40 wide scales x by 0.4.
  AppendNumbers(body_, {(static_cast<double>(right) - left) / picture->frameWidth, 0, 0,
                        (static_cast<double>(bottom) - top) / picture->frameHeight,
                        static_cast<double>(left), static_cast<double>(top)});
  body_ += ")\"/>";
}

// moveTo only sets the pen; lineTo writes the path.
void SvgPagesTarget::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void SvgPagesTarget::lineTo(int x, int y) {
  // Flat ends, like a ruled line; a width of 0 or less is the thinnest
  // line, a device pixel.
  body_ += "<path stroke-linecap=\"butt\" stroke-width=\"";
  body_ += std::to_string(std::max(penWidth_, 1));
  body_ += "\" d=\"M";
  AppendNumbers(body_, {static_cast<double>(x_), static_cast<double>(y_)});
  body_ += 'L';
  AppendNumbers(body_, {static_cast<double>(x), static_cast<double>(y)});
  body_ += "\"/>";
  // The pen stays at the line's end, so successive lineTo calls chain into one polyline.
  x_ = x;
  y_ = y;
}

TargetStatus SvgPagesTarget::endSheet() {
  std::string page = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
  page += std::to_string(pagePixels_.width) + ' ' + std::to_string(pagePixels_.height);
  page += "\"><rect width=\"100%\" height=\"100%\" fill=\"#fff\"/><defs>";
  // Definitions use a pen scale of 1, because the transform on each use scales strokes along with
  // the shape.
  for (int k = 0; k < glyph::kCount; ++k) {
    if (used_[static_cast<std::size_t>(k)]) {
      page += "<g id=\"g" + std::to_string(k) +
              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">";
      AppendGlyphPaths(page, *GlyphEntry(table_, k), 1.0);
      page += "</g>";
    }
  }
  page += "</defs><g fill=\"none\" stroke=\"#000\">";
  page += body_;
  page += "</g></svg>";
  // written_ counts every page since prepare, not only this one.
  written_ += static_cast<std::int64_t>(page.size());
  // Past the limit, every kept page is dropped and this one is discarded. written_ stays over the
  // limit, so each later endSheet fails too until prepare resets it.
  if (written_ > mostBytes_) {
    pages_.clear();
    return {"the pages would grow past " + std::to_string(mostBytes_) +
                " bytes of the browser's memory; print fewer sheets",
            TargetTrouble::Other};
  }
  pages_.push_back(std::move(page));
  return {};
}

}  // namespace torimoa
