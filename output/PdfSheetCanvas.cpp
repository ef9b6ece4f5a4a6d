#include "PdfSheetCanvas.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "GlyphPicture.h"
#include "PdfNumbers.h"

namespace torimoa {
namespace {

using pdf::AppendLine;
using pdf::AppendNumbers;
using pdf::Ref;

// Room for a page's content without regrowing: a sheet of 30 problems with
// answers is about 30 KB when its glyphs are shared forms, and about 160 KB
// when their strokes stand on the page.
constexpr qsizetype kSharedPageReserve = qsizetype{64} * 1024;
constexpr qsizetype kStrokesPageReserve = qsizetype{256} * 1024;

}  // namespace

QRectF GlyphFormBox(const GlyphPicture& picture) {
  double widest = 0;
  for (const GlyphPicture::Ink& ink : picture.inks()) {
    widest = std::max(widest, ink.pen.widthF());
  }
  // Round pen ends reach half a pen beyond the outermost strokes; the strokes
  // keep to the frame, so a whole pen on every side holds them with room.
  const QRectF frame = picture.frame();
  return QRectF(-widest, -widest, frame.width() + 2 * widest, frame.height() + 2 * widest);
}

PdfSheetCanvas::PdfSheetCanvas(PdfFile& file, const GlyphTable& table, QSize pagePoints, int dpi)
    : file_(file),
      table_(table),
      pagePoints_(pagePoints),
      pagePixels_(static_cast<int>(std::lround(pagePoints.width() * dpi / 72.0)),
                  static_cast<int>(std::lround(pagePoints.height() * dpi / 72.0))),
      pointsPerPixel_(72.0 / dpi) {}

void PdfSheetCanvas::beginPage() {
  usedOnPage_.fill(false);
  penWidth_ = 1;
  x_ = 0;
  y_ = 0;
  content_.resize(0);  // keeps the room of the last page
  content_.reserve(shareGlyphs_ ? kSharedPageReserve : kStrokesPageReserve);
  onPage_ = true;
  // Device pixels from the top-left corner, as the sheet layout measures.
  AppendNumbers(
      content_,
      {pointsPerPixel_, 0, 0, -pointsPerPixel_, 0, static_cast<double>(pagePoints_.height())},
      "cm");
}

void PdfSheetCanvas::drawGlyph(int k, int left, int top, int right, int bottom) {
  if (k < 0 || k >= glyph::kCount || right <= left || bottom <= top) {
    return;
  }
  const GlyphPicture* picture = table_.entries[static_cast<std::size_t>(k)];
  if (picture == nullptr || !picture->ok()) {
    return;
  }
  // "q sx 0 0 sy left top cm": the glyph's frame stretched onto the
  // rectangle, written in one piece since a page holds hundreds.
  const QRectF frame = picture->frame();
  // In double: a rectangle may span more than an int holds.
  const double sx = (static_cast<double>(right) - left) / frame.width();
  const double sy = (static_cast<double>(bottom) - top) / frame.height();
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

const QByteArray& PdfSheetCanvas::glyphStrokes(int k) {
  QByteArray& strokes = strokes_[static_cast<std::size_t>(k)];
  if (!strokes.isEmpty()) {
    return strokes;
  }
  const GlyphPicture& picture = *table_.entries[static_cast<std::size_t>(k)];
  for (const GlyphPicture::Ink& ink : picture.inks()) {
    AppendNumbers(strokes, {ink.pen.widthF()}, "w 1 J 1 j");
    const QPainterPath& path = ink.path;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      if (e.isMoveTo()) {
        AppendNumbers(strokes, {e.x, e.y}, "m");
      } else if (e.isLineTo()) {
        AppendNumbers(strokes, {e.x, e.y}, "l");
      } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
        const QPainterPath::Element c2 = path.elementAt(i + 1);
        const QPainterPath::Element end = path.elementAt(i + 2);
        AppendNumbers(strokes, {e.x, e.y, c2.x, c2.y, end.x, end.y}, "c");
        i += 2;
      }
    }
    strokes.append("S\n");
  }
  return strokes;
}

QByteArray PdfSheetCanvas::pageForms() {
  QByteArray forms;
  for (int k = 0; k < glyph::kCount; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (!usedOnPage_[at]) {
      continue;
    }
    if (forms_[at] == 0) {
      forms_[at] = file_.newObject();
      const QRectF box = GlyphFormBox(*table_.entries[at]);
      // The strokes name no font, image or other resource: an empty
      // dictionary says so rather than leaving readers to guess.
      QByteArray entries = "/Subtype /Form /BBox [";
      AppendLine(entries, box.left(), ' ', box.top(), ' ', box.right(), ' ', box.bottom(),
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
  const QByteArray forms = pageForms();

  const int pageId = file_.newObject();
  QByteArray page = "<</Type /Page /Parent " + Ref(parent);
  AppendLine(page, " /MediaBox [0 0 ", pagePoints_.width(), ' ', pagePoints_.height(),
             "] /Resources <</XObject <<");
  page += forms + ">>>> /Contents " + Ref(contentId) + ">>";
  file_.writeObject(pageId, page);
  return file_.ok() ? pageId : 0;
}

}  // namespace torimoa
