/*
 * Writes a PDF through a ByteSink in a fixed order. The constructor writes the header; objects are
 * numbered by newObject and then written by writeObject or writeStream in any order; finish lays
 * out the cross-reference table from each object's recorded offset, then the trailer. Every byte
 * goes through write(), which counts bytes and refuses any piece that would pass the limit, so the
 * file never grows past it. The first failure is kept as the reason, and every later call then
 * returns false at once.
 */
#include "PdfFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "PdfNumbers.h"

namespace torimoa {
namespace {

using pdf::Ref;

// A page that refers to shared forms is short repetitive text that the
// fastest level packs well enough; strokes need a tighter level to pack well,
// which is still far cheaper than zlib's default level for a gain of a few
// hundred bytes.
Deflater::Level Level(PdfFile::Compression compression) {
  return compression == PdfFile::Compression::Fast ? Deflater::Level::Fast : Deflater::Level::Tight;
}

// A cross-reference entry: the offset in exactly ten digits.
constexpr std::size_t kOffsetDigits = 10;
static_assert(PdfFile::kMostBytes < 10'000'000'000,
              "every offset in a file must fit a ten-digit cross-reference entry");
constexpr std::string_view kEntryTail = " 00000 n \n";
constexpr std::size_t kEntryChars = kOffsetDigits + kEntryTail.size();
static_assert(kEntryChars == 20, "cross-reference entries are 20 bytes each");

// Pads the offset on the left with zeros to ten digits, so 1234 gives "0000001234 00000 n \n",
// exactly 20 bytes; readers find entries by position, so the width must not vary.
void AppendEntry(std::string& table, std::int64_t offset) {
  std::array<char, kEntryChars> entry{};
  std::array<char, kOffsetDigits> digits{};
  const auto [end, error] = std::to_chars(digits.begin(), digits.end(), offset);
  const auto length = static_cast<std::size_t>(end - digits.begin());
  char* at = std::fill_n(entry.begin(), kOffsetDigits - length, '0');
  at = std::copy(digits.begin(), end, at);
  std::copy(kEntryTail.begin(), kEntryTail.end(), at);
  table.append(entry.data(), entry.size());
}

// 9999999999 as "9,999,999,999".
std::string Grouped(std::int64_t n) {
  std::string digits = std::to_string(n);
  // Inserts a comma every three digits from the right. "9999999999" takes commas at 7, 4 and 1,
  // giving "9,999,999,999"; numbers of three digits or fewer stay as they are.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

}  // namespace

// A negative limit counts as 0, which makes the header write fail at once; a larger one counts as
// kMostBytes. The header goes out before any object can be started.
PdfFile::PdfFile(ByteSink& out, std::int64_t mostBytes)
    : out_(out), mostBytes_(std::clamp(mostBytes, std::int64_t{0}, kMostBytes)) {
  // A binary comment tells transfer programs the file is not text.
  write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

PdfFile::~PdfFile() = default;

void PdfFile::fail(std::string reason) {
  if (failure_.empty()) {
    failure_ = std::move(reason);
  }
}

int PdfFile::newObject() {
  // Numbers are handed out before objects are written, so an object can refer to one written
  // later. 0 means not yet written, since behind the header no object starts at offset 0.
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

bool PdfFile::write(std::string_view bytes) {
  if (!ok()) {
    return false;
  }
  // Checked before anything is sent, so a refused piece leaves no partial bytes in the file.
  if (static_cast<std::int64_t>(bytes.size()) > mostBytes_ - written_) {
    fail("the PDF would grow past " + Grouped(mostBytes_) +
         " bytes, more than its cross-reference table can address; print fewer sheets");
    return false;
  }
  if (!out_.write(bytes)) {
    fail("cannot be written");
    return false;
  }
  written_ += static_cast<std::int64_t>(bytes.size());
  return true;
}

bool PdfFile::startObject(int id) {
  if (id < 1 || id > static_cast<int>(offsets_.size())) {
    fail("object " + std::to_string(id) + " was never numbered");
    return false;
  }
  std::int64_t& offset = offsets_[static_cast<std::size_t>(id - 1)];
  if (offset != 0) {
    fail("object " + std::to_string(id) + " was written twice");
    return false;
  }
  // The offset is taken before the "id 0 obj" line is written, so the table points at that line.
  offset = written_;
  std::string line;
  pdf::AppendLine(line, id, " 0 obj\n");
  return write(line);
}

bool PdfFile::writeObject(int id, std::string_view body) {
  return startObject(id) && write(body) && write("\nendobj\n");
}

bool PdfFile::writeStream(int id, std::string_view entries, std::string_view content,
                          Compression compression) {
  if (!ok()) {
    return false;
  }
  if (plainStreams_) {
    std::string head = "<<";
    head.append(entries);
    pdf::AppendLine(head, "/Length ", content.size(), ">>\nstream\n");
    return startObject(id) && write(head) && write(content) && write("\nendstream\nendobj\n");
  }
  const std::optional<std::string_view> data = deflater_.deflate(content, Level(compression));
  // An empty result counts as failure too, since a zlib stream always holds at least its header
  // and check.
  if (!data || data->empty()) {
    fail("a stream could not be compressed");
    return false;
  }
  std::string head = "<<";
  head.append(entries);
  pdf::AppendLine(head, "/Filter /FlateDecode /Length ", data->size(), ">>\nstream\n");
  return startObject(id) && write(head) && write(*data) && write("\nendstream\nendobj\n");
}

bool PdfFile::finish(int root, int info) {
  if (!ok()) {
    return false;
  }
  // Every numbered object must have been written once; the first one missing is named in the
  // reason.
  const auto unwritten = std::find(offsets_.begin(), offsets_.end(), 0);
  if (unwritten != offsets_.end()) {
    fail("object " + std::to_string(unwritten - offsets_.begin() + 1) + " was never written");
    return false;
  }
  const std::int64_t xref = written_;
  // One more than the objects, for entry 0, the head of the free list written as the fixed line
  // after "xref".
  const std::size_t count = offsets_.size() + 1;
  std::string table;
  table.reserve(count * kEntryChars + 64);
  pdf::AppendLine(table, "xref\n0 ", count, "\n0000000000 65535 f \n");
  for (const std::int64_t offset : offsets_) {
    AppendEntry(table, offset);
  }
  if (!write(table)) {
    return false;
  }
  // startxref gives the offset where the "xref" line begins, taken before the table was written.
  return write("trailer\n<</Size " + std::to_string(count) + " /Root " + Ref(root) + " /Info " +
               Ref(info) + ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
}

}  // namespace torimoa
