// Our PDF writer over arbitrary sheets: random canvas calls through
// PdfSheetCanvas and PdfDocument into memory. A document that finishes must
// read back as written: the header, a cross-reference table whose every entry
// points at its object, streams whose length is right and that inflate, and
// the page tree counting the pages. A document under a byte limit stops at the
// limit with its reason. With TORIMOA_FUZZ_PDF_SAMPLES naming a folder, every
// finished document is written into it, for qpdf to check.
//
// Input: page width and height in points and the resolution (16 bits each),
// a byte of flags (shared glyphs; a small byte limit, then 32 bits of it),
// then canvas calls, each a byte choosing the call and its arguments.

#include <QByteArray>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FilledGlyphs.h"
#include "FuzzInput.h"
#include "GlyphTable.h"
#include "PdfDocument.h"
#include "PdfXref.h"
#include "StringSink.h"

using namespace torimoa;
using torimoa::fuzz::FuzzInput;
using torimoa::fuzz::Require;
using torimoa::test::StringSink;

namespace {

constexpr int kMostCalls = 4096;
constexpr std::uint32_t kSmallLimit = 200'000;  // bytes
constexpr int kMostDpi = 2400;
constexpr std::uint16_t kMostPoints = 14'400;  // 200 inches, the most PDF readers take

const GlyphTable& Glyphs() {
  static const torimoa::test::FilledGlyphs glyphs;
  return glyphs.table();
}

// Object `id`, the bytes from `offset` to `end` (where the next object or
// the table starts): its head and end, and a stream's length and content.
void CheckObject(const QByteArray& pdf, std::size_t id, std::int64_t offset, std::int64_t end) {
  const std::string which = "object " + std::to_string(id);
  const QByteArray object = pdf.mid(offset, end - offset);
  const QByteArray head = QByteArray::number(static_cast<qulonglong>(id)) + " 0 obj\n";
  Require(object.startsWith(head), "entry " + std::to_string(id) + " does not point at its object");
  Require(object.endsWith("endobj\n"), which + " does not end where the next begins");
  // Only streams hold binary bytes, and only after their dictionary.
  const qsizetype data = object.indexOf(">>\nstream\n");
  if (data < 0) {
    return;
  }
  const qsizetype length = object.lastIndexOf("/Length ", data);
  Require(length > 0, which + ": a stream without a length");
  const qsizetype bytes = object.mid(length + 8, data - length - 8).toLongLong();
  const qsizetype start = data + 10;
  Require(bytes > 0 && start + bytes + 18 == object.size() &&
              object.mid(start + bytes) == "\nendstream\nendobj\n",
          which + ": the stream's length is wrong");
  z_stream stream{};
  Require(inflateInit(&stream) == Z_OK, "inflateInit");
  std::string out(std::size_t{1} << 16, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(object.constData() + start));
  stream.avail_in = static_cast<uInt>(bytes);
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    status = inflate(&stream, Z_NO_FLUSH);
  }
  inflateEnd(&stream);
  Require(status == Z_STREAM_END && stream.avail_in == 0, which + ": the stream does not inflate");
}

void CheckDocument(const QByteArray& pdf, int pages) {
  Require(pdf.startsWith("%PDF-1.4\n"), "no header");
  const auto xref = torimoa::test::ReadXref(pdf);
  Require(xref.problem.isEmpty(), "cross-reference table: " + xref.problem.toStdString());
  const std::int64_t table = pdf.lastIndexOf("\nxref\n0 ") + 1;
  std::vector<std::int64_t> starts = xref.offsets;
  starts.push_back(table);
  std::sort(starts.begin(), starts.end());
  for (std::size_t i = 0; i < xref.offsets.size(); ++i) {
    const std::int64_t offset = xref.offsets[i];
    const auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    Require(next != starts.end(), "an object after the table");
    CheckObject(pdf, i + 1, offset, *next);
  }
  const QByteArray count = "] /Count " + QByteArray::number(pages) + ">>";
  Require(pdf.contains("<</Type /Pages /Kids [") && pdf.contains(count),
          "the page tree does not count " + std::to_string(pages) + " pages");
  Require(pdf.contains("/Size " + QByteArray::number(xref.offsets.size() + 1) + " "),
          "the trailer's /Size is not the table's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const PageSize points{input.take<std::uint16_t>() % (kMostPoints + 1),
                        input.take<std::uint16_t>() % (kMostPoints + 1)};
  const int dpi = 1 + input.take<std::uint16_t>() % kMostDpi;
  const auto flags = input.take<std::uint8_t>();
  const bool share = (flags & 1U) != 0;
  const bool limited = (flags & 2U) != 0;
  const std::int64_t mostBytes =
      limited ? input.take<std::uint32_t>() % kSmallLimit : PdfFile::kMostBytes;

  StringSink buffer;
  PdfDocument document(buffer, points, dpi, Glyphs(), mostBytes);
  document.shareGlyphs(share);
  SheetCanvas& canvas = document.canvas();
  int pages = 0;
  bool onPage = false;
  for (int call = 0; call < kMostCalls && !input.empty(); ++call) {
    switch (input.choose(6)) {
      case 0:
        onPage = document.beginPage();
        break;
      case 1:
        pages += document.endPage() ? 1 : 0;
        onPage = false;
        break;
      case 2: {
        // Indices on both sides of the table, and far beyond.
        const int k = static_cast<int>(input.take<std::uint8_t>()) - 64;
        const auto left = input.take<std::int32_t>();
        const auto top = input.take<std::int32_t>();
        const auto right = input.take<std::int32_t>();
        const auto bottom = input.take<std::int32_t>();
        canvas.drawGlyph(k, left, top, right, bottom);
        break;
      }
      case 3:
        canvas.setPenWidth(input.take<std::int32_t>());
        break;
      case 4: {
        const auto x = input.take<std::int32_t>();
        canvas.moveTo(x, input.take<std::int32_t>());
        break;
      }
      default: {
        const auto x = input.take<std::int32_t>();
        canvas.lineTo(x, input.take<std::int32_t>());
        break;
      }
    }
  }
  if (onPage) {
    pages += document.endPage() ? 1 : 0;
  }
  const bool finished = document.finish();
  const QByteArray pdf = QByteArray::fromStdString(buffer.bytes());
  Require(pdf.size() <= mostBytes, "the file grew past its limit");
  if (!limited) {
    Require(finished && document.failure().empty(),
            "a document without a limit failed: " + document.failure());
  }
  if (!finished) {
    Require(document.failure().starts_with("the PDF would grow past "),
            "failed for another reason than its limit: " + document.failure());
    return 0;
  }
  CheckDocument(pdf, pages);
  if (const QByteArray samples = qgetenv("TORIMOA_FUZZ_PDF_SAMPLES");
      !samples.isEmpty() && pages > 0) {
    static int written = 0;
    QFile file(QString::fromLocal8Bit(samples) + QStringLiteral("/%1.pdf").arg(++written));
    Require(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size(), "sample not written");
  }
  return 0;
}
