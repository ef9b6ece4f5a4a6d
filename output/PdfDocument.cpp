#include "PdfDocument.h"

#include <QIODevice>
#include <QPainterPath>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "GlyphPicture.h"

namespace torimoa {
namespace {

constexpr int kCatalogue = 1;
constexpr int kPageTree = 2;

// Deflate levels. A page that refers to shared forms is short repetitive
// text that the fastest level packs well enough (about 6 KB a sheet); a page
// that carries its strokes needs level 4 to stay near 13 KB, which is still
// far cheaper than the default level for a gain of a few hundred bytes.
constexpr int kFastCompression = 1;
constexpr int kTightCompression = 4;

// Room for a page's content without regrowing: a sheet of 30 problems with
// answers is about 30 KB when its glyphs are shared forms.
constexpr qsizetype kPageReserve = qsizetype{64} * 1024;

// Numbers as PDF wants them: no exponent, at most five decimals, no
// trailing zeros. Writes at most 32 characters at `at` and returns the end.
char* WriteNumber(char* at, double v) {
  char* const limit = at + 32;
  if (!std::isfinite(v) || std::fabs(v) >= 1e12) {
    *at = '0';
    return at + 1;
  }
  const std::int64_t scaled = std::llround(v * 100000.0);
  if (scaled % 100000 == 0) {
    return std::to_chars(at, limit, scaled / 100000).ptr;
  }
  if (scaled < 0) {
    *at++ = '-';
  }
  const std::uint64_t magnitude =
      scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  at = std::to_chars(at, limit, magnitude / 100000).ptr;
  *at++ = '.';
  std::uint64_t fraction = magnitude % 100000;
  for (std::uint64_t unit = 10000; fraction != 0; unit /= 10) {
    *at++ = static_cast<char>('0' + fraction / unit);
    fraction %= unit;
  }
  return at;
}

char* Copy(char* at, std::string_view text) {
  return std::copy(text.begin(), text.end(), at);
}

// "v1 v2 ... op\n", built on the stack and appended at once: pages hold
// thousands of these.
void AppendNumbers(QByteArray& out, std::initializer_list<double> values, std::string_view op) {
  std::array<char, 8 * 33 + 32> line{};
  char* at = line.data();
  for (const double v : values) {
    at = WriteNumber(at, v);
    *at++ = ' ';
  }
  at = std::copy(op.begin(), op.end(), at);
  *at++ = '\n';
  out.append(line.data(), static_cast<qsizetype>(at - line.data()));
}

QByteArray Ref(int id) {
  return QByteArray::number(id) + " 0 R";
}

}  // namespace

// One deflate state for the whole file: a fresh one per stream would cost
// a quarter of a megabyte of tables for every page.
class PdfDocument::Deflater {
 public:
  Deflater() { ok_ = deflateInit(&stream_, kFastCompression) == Z_OK; }
  ~Deflater() {
    if (ok_) {
      deflateEnd(&stream_);
    }
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // The zlib stream of `content`, or nothing if deflate failed.
  std::optional<QByteArray> deflate(const QByteArray& content, int level) {
    if (!ok_ || deflateReset(&stream_) != Z_OK ||
        deflateParams(&stream_, level, Z_DEFAULT_STRATEGY) != Z_OK) {
      return std::nullopt;
    }
    QByteArray out(
        static_cast<qsizetype>(deflateBound(&stream_, static_cast<uLong>(content.size()))),
        Qt::Uninitialized);
    // zlib takes a non-const pointer to its input but does not write to it.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    stream_.avail_in = static_cast<uInt>(content.size());
    stream_.next_out = reinterpret_cast<Bytef*>(out.data());
    stream_.avail_out = static_cast<uInt>(out.size());
    if (::deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
      return std::nullopt;
    }
    out.truncate(static_cast<qsizetype>(stream_.total_out));
    return out;
  }

 private:
  z_stream stream_{};
  bool ok_ = false;
};

// Draws into the content of the page being written, in device pixels.
class PdfDocument::Canvas final : public SheetCanvas {
 public:
  explicit Canvas(PdfDocument& document) : document_(document) {}

  void drawGlyph(int k, int left, int top, int right, int bottom) override {
    if (k < 0 || k >= glyph::kCount || right <= left || bottom <= top) {
      return;
    }
    const GlyphPicture* picture = document_.table_.entries[static_cast<std::size_t>(k)];
    if (picture == nullptr || !picture->ok()) {
      return;
    }
    // "q sx 0 0 sy left top cm /Gk Do Q": the glyph's frame stretched onto
    // the rectangle, written in one piece since a page holds hundreds.
    const QRectF frame = picture->frame();
    std::array<char, 160> line{};
    char* at = line.data();
    at = Copy(at, "q ");
    at = WriteNumber(at, (right - left) / frame.width());
    at = Copy(at, " 0 0 ");
    at = WriteNumber(at, (bottom - top) / frame.height());
    *at++ = ' ';
    at = std::to_chars(at, at + 12, left).ptr;
    *at++ = ' ';
    at = std::to_chars(at, at + 12, top).ptr;
    at = Copy(at, " cm ");
    if (document_.shareGlyphs_) {
      document_.usedOnPage_[static_cast<std::size_t>(k)] = true;
      at = Copy(at, "/G");
      at = std::to_chars(at, at + 12, k).ptr;
      at = Copy(at, " Do Q\n");
      content.append(line.data(), static_cast<qsizetype>(at - line.data()));
    } else {
      content.append(line.data(), static_cast<qsizetype>(at - line.data()));
      content.append(document_.glyphStrokes(k));
      content.append("Q\n");
    }
  }
  void setPenWidth(int width) override { penWidth_ = width; }
  void moveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void lineTo(int x, int y) override {
    // Flat ends, like a ruled line; a width of 0 or less is the thinnest line.
    AppendNumbers(content, {static_cast<double>(std::max(penWidth_, 0))}, "w 0 J");
    AppendNumbers(content, {static_cast<double>(x_), static_cast<double>(y_)}, "m");
    AppendNumbers(content, {static_cast<double>(x), static_cast<double>(y)}, "l S");
    x_ = x;
    y_ = y;
  }

  QByteArray content;

 private:
  PdfDocument& document_;
  int penWidth_ = 1;
  int x_ = 0;
  int y_ = 0;
};

PdfDocument::PdfDocument(QIODevice& out, QSize pagePoints, int dpi, const GlyphTable& table)
    : out_(out),
      table_(table),
      pagePoints_(pagePoints),
      pagePixels_(static_cast<int>(std::lround(pagePoints.width() * dpi / 72.0)),
                  static_cast<int>(std::lround(pagePoints.height() * dpi / 72.0))),
      pointsPerPixel_(72.0 / dpi),
      deflater_(std::make_unique<Deflater>()) {
  offsets_.assign(2, 0);  // the catalogue and the page tree come last
  // A binary comment tells transfer programs the file is not text.
  write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

PdfDocument::~PdfDocument() = default;

int PdfDocument::newObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

bool PdfDocument::write(const QByteArray& bytes) {
  if (ok_ && out_.write(bytes) != bytes.size()) {
    ok_ = false;
  }
  written_ += bytes.size();
  return ok_;
}

bool PdfDocument::startObject(int id) {
  offsets_[static_cast<std::size_t>(id - 1)] = written_;
  return write(QByteArray::number(id) + " 0 obj\n");
}

bool PdfDocument::writeStream(int id, const QByteArray& dictionary, const QByteArray& content,
                              int level) {
  const std::optional<QByteArray> data = deflater_->deflate(content, level);
  if (!data) {
    ok_ = false;
    return false;
  }
  startObject(id);
  write("<<" + dictionary + "/Filter /FlateDecode /Length " + QByteArray::number(data->size()) +
        ">>\nstream\n");
  write(*data);
  return write("\nendstream\nendobj\n");
}

const QByteArray& PdfDocument::glyphStrokes(int k) {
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

bool PdfDocument::beginPage() {
  usedOnPage_.fill(false);
  canvas_ = std::make_unique<Canvas>(*this);
  canvas_->content.reserve(kPageReserve);
  // Device pixels from the top-left corner, as the sheet layout measures.
  AppendNumbers(
      canvas_->content,
      {pointsPerPixel_, 0, 0, -pointsPerPixel_, 0, static_cast<double>(pagePoints_.height())},
      "cm");
  return ok_;
}

SheetCanvas& PdfDocument::canvas() {
  return *canvas_;
}

bool PdfDocument::endPage() {
  if (!canvas_) {
    return false;
  }
  const int contentId = newObject();
  writeStream(contentId, {}, canvas_->content, shareGlyphs_ ? kFastCompression : kTightCompression);
  canvas_.reset();

  QByteArray forms;
  for (int k = 0; k < glyph::kCount; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (!usedOnPage_[at]) {
      continue;
    }
    if (!formWritten_[at]) {
      forms_[at] = newObject();
      const GlyphPicture& picture = *table_.entries[at];
      double widest = 0;
      for (const GlyphPicture::Ink& ink : picture.inks()) {
        widest = std::max(widest, ink.pen.widthF());
      }
      // Round pen ends reach half a pen beyond the outermost strokes.
      QByteArray box = "/Subtype /Form /BBox [";
      AppendNumbers(
          box,
          {-widest, -widest, picture.frame().width() + widest, picture.frame().height() + widest},
          "]");
      box.chop(1);
      writeStream(forms_[at], box, glyphStrokes(k), kTightCompression);
      formWritten_[at] = true;
    }
    forms += "/G" + QByteArray::number(k) + ' ' + Ref(forms_[at]);
  }

  const int pageId = newObject();
  pages_.push_back(pageId);
  startObject(pageId);
  write("<</Type /Page /Parent " + Ref(kPageTree) + " /MediaBox [0 0 " +
        QByteArray::number(pagePoints_.width()) + ' ' + QByteArray::number(pagePoints_.height()) +
        "] /Resources <</XObject <<" + forms + ">>>> /Contents " + Ref(contentId) + ">>\nendobj\n");
  return ok_;
}

bool PdfDocument::finish() {
  QByteArray kids;
  for (const int id : pages_) {
    kids += Ref(id) + ' ';
  }
  startObject(kPageTree);
  write("<</Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages_.size()) +
        ">>\nendobj\n");
  startObject(kCatalogue);
  write("<</Type /Catalog /Pages " + Ref(kPageTree) + ">>\nendobj\n");
  const int info = newObject();
  startObject(info);
  write("<</Creator (torimoa) /Producer (torimoa)>>\nendobj\n");

  const std::int64_t xref = written_;
  QByteArray table =
      "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::int64_t offset : offsets_) {
    table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  write(table);
  write("trailer\n<</Size " + QByteArray::number(offsets_.size() + 1) + " /Root " +
        Ref(kCatalogue) + " /Info " + Ref(info) + ">>\nstartxref\n" + QByteArray::number(xref) +
        "\n%%EOF\n");
  return ok_;
}

}  // namespace torimoa
