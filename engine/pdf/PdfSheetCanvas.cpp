#include "PdfSheetCanvas.h"

#include <algorithm>
#include <cmath>

#include "PdfNumbers.h"
#include "PdfTarget.h"

namespace torimoa {
namespace {

using pdf::AppendLine;
using pdf::AppendNumbers;
using pdf::Ref;

// Room for a page's content without regrowing: a sheet of 30 problems with
// answers is about 30 KB when its glyphs are shared forms, and about 160 KB
// when their strokes stand on the page.
constexpr std::size_t kSharedPageReserve = std::size_t{64} * 1024;
constexpr std::size_t kStrokesPageReserve = std::size_t{256} * 1024;

}  // namespace

PdfSheetCanvas::PdfSheetCanvas(PdfFile& file, const GlyphTable& table, PageSize pagePoints, int dpi)
    : file_(file),
      table_(table),
      pagePoints_(pagePoints),
      pagePixels_(PdfPagePixels(pagePoints, dpi)),
      pointsPerPixel_(72.0 / dpi) {}

void PdfSheetCanvas::beginPage() {
  usedOnPage_.fill(false);
  penWidth_ = 1;
  x_ = 0;
  y_ = 0;
  content_.clear();  // keeps the room of the last page
  content_.reserve(shareGlyphs_ ? kSharedPageReserve : kStrokesPageReserve);
  onPage_ = true;
  // Device pixels from the top-left corner, as the sheet layout measures.
  AppendNumbers(
      content_,
      {pointsPerPixel_, 0, 0, -pointsPerPixel_, 0, static_cast<double>(pagePoints_.height)}, "cm");
}

void PdfSheetCanvas::drawGlyph(int k, int left, int top, int right, int bottom) {
  if (k < 0 || k >= glyph::kCount || right <= left || bottom <= top) {
    return;
  }
  const GlyphPicture* picture = GlyphEntry(table_, k);
  if (picture == nullptr || picture->frameWidth <= 0 || picture->frameHeight <= 0) {
    return;
  }
  // "q sx 0 0 sy left top cm": the glyph's frame stretched onto the
  // rectangle, written in one piece since a page holds hundreds.
  // In double: a rectangle may span more than an int holds.
  const double sx = (static_cast<double>(right) - left) / picture->frameWidth;
  const double sy = (static_cast<double>(bottom) - top) / picture->frameHeight;
  if (shareGlyphs_) {
    usedOnPage_[static_cast<std::size_t>(k)] = true;
    AppendLine(content_, "q ", sx, " 0 0 ", sy, ' ', left, ' ', top, " cm /G", k, " Do Q\n");
  } else {
    AppendLine(content_, "q ", sx, " 0 0 ", sy, ' ', left, ' ', top, " cm ");
    content_.append(glyphStrokes(k));
    content_.append("Q\n");
  }
}

void PdfSheetCanvas::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void PdfSheetCanvas::lineTo(int x, int y) {
  // Flat ends, like a ruled line; a width of 0 or less is the thinnest line.
  AppendNumbers(content_, {static_cast<double>(std::max(penWidth_, 0))}, "w 0 J");
  AppendNumbers(content_, {static_cast<double>(x_), static_cast<double>(y_)}, "m");
  AppendNumbers(content_, {static_cast<double>(x), static_cast<double>(y)}, "l S");
  x_ = x;
  y_ = y;
}

const std::string& PdfSheetCanvas::glyphStrokes(int k) {
  std::string& strokes = strokes_[static_cast<std::size_t>(k)];
  if (!strokes.empty()) {
    return strokes;
  }
  const GlyphPicture& picture = *GlyphEntry(table_, k);
  for (const GlyphInk& ink : picture.inks) {
    AppendNumbers(strokes, {ink.penWidth}, "w 1 J 1 j");
    std::size_t p = 0;
    for (const PathVerb verb : ink.verbs) {
      if (verb == PathVerb::MoveTo && p + 1 <= ink.points.size()) {
        const PathPoint& to = ink.points[p];
        AppendNumbers(strokes, {to.x, to.y}, "m");
        p += 1;
      } else if (verb == PathVerb::CubicTo && p + 3 <= ink.points.size()) {
        const PathPoint& c1 = ink.points[p];
        const PathPoint& c2 = ink.points[p + 1];
        const PathPoint& end = ink.points[p + 2];
        AppendNumbers(strokes, {c1.x, c1.y, c2.x, c2.y, end.x, end.y}, "c");
        p += 3;
      }
    }
    strokes.append("S\n");
  }
  return strokes;
}

std::string PdfSheetCanvas::pageForms() {
  std::string forms;
  for (int k = 0; k < glyph::kCount; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (!usedOnPage_[at]) {
      continue;
    }
    if (forms_[at] == 0) {
      forms_[at] = file_.newObject();
      const FrameBox box = InkBox(*table_.entries[at]);
      // The strokes name no font, image or other resource: an empty
      // dictionary says so rather than leaving readers to guess.
      std::string entries = "/Subtype /Form /BBox [";
      AppendLine(entries, box.left, ' ', box.top, ' ', box.right, ' ', box.bottom,
                 " ] /Resources <<>>");
      file_.writeStream(forms_[at], entries, glyphStrokes(k), PdfFile::Compression::Tight);
    }
    AppendLine(forms, "/G", k, ' ', forms_[at], " 0 R");
  }
  return forms;
}

int PdfSheetCanvas::endPage(int parent) {
  if (!onPage_) {
    return 0;
  }
  onPage_ = false;
  // A page that refers to shared forms is short repetitive text that packs
  // well at the fastest level; strokes on the page need the tighter one.
  const int contentId = file_.newObject();
  file_.writeStream(contentId, {}, content_,
                    shareGlyphs_ ? PdfFile::Compression::Fast : PdfFile::Compression::Tight);
  const std::string forms = pageForms();

  const int pageId = file_.newObject();
  std::string page = "<</Type /Page /Parent " + Ref(parent);
  AppendLine(page, " /MediaBox [0 0 ", pagePoints_.width, ' ', pagePoints_.height,
             "] /Resources <</XObject <<");
  page += forms + ">>>> /Contents " + Ref(contentId) + ">>";
  file_.writeObject(pageId, page);
  return file_.ok() ? pageId : 0;
}

}  // namespace torimoa
