#include "PdfFile.h"

#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "PdfNumbers.h"

namespace torimoa {
namespace {

using pdf::Ref;

// Deflate levels. A page that refers to shared forms is short repetitive
// text that the fastest level packs well enough; strokes need level 4 to pack
// well, which is still far cheaper than the default level for a gain of a
// few hundred bytes.
constexpr int kFastLevel = 1;
constexpr int kTightLevel = 4;

int Level(PdfFile::Compression compression) {
  return compression == PdfFile::Compression::Fast ? kFastLevel : kTightLevel;
}

// A cross-reference entry: the offset in exactly ten digits.
constexpr std::size_t kOffsetDigits = 10;
static_assert(PdfFile::kMostBytes < 10'000'000'000,
              "every offset in a file must fit a ten-digit cross-reference entry");
constexpr std::string_view kEntryTail = " 00000 n \n";
constexpr std::size_t kEntryChars = kOffsetDigits + kEntryTail.size();
static_assert(kEntryChars == 20, "cross-reference entries are 20 bytes each");

void AppendEntry(QByteArray& table, std::int64_t offset) {
  std::array<char, kEntryChars> entry{};
  std::array<char, kOffsetDigits> digits{};
  const auto [end, error] = std::to_chars(digits.begin(), digits.end(), offset);
  const auto length = static_cast<std::size_t>(end - digits.begin());
  char* at = std::fill_n(entry.begin(), kOffsetDigits - length, '0');
  at = std::copy(digits.begin(), end, at);
  std::copy(kEntryTail.begin(), kEntryTail.end(), at);
  table.append(entry.data(), static_cast<qsizetype>(entry.size()));
}

// 9999999999 as "9,999,999,999".
std::string Grouped(std::int64_t n) {
  std::string digits = std::to_string(n);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

}  // namespace

// One deflate state for the whole file: a fresh one per stream would cost a
// quarter of a megabyte of tables for every page. The output buffer is kept
// too, so a page costs no allocation once the first has been written.
class PdfFile::Deflater {
 public:
  Deflater() { ok_ = deflateInit(&stream_, kFastLevel) == Z_OK; }
  ~Deflater() {
    if (ok_) {
      deflateEnd(&stream_);
    }
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // The zlib stream of `content`, valid until the next call; empty if
  // deflate failed.
  QByteArrayView deflate(QByteArrayView content, int level) {
    if (!ok_ || content.size() > std::numeric_limits<uInt>::max() / 2 ||
        deflateReset(&stream_) != Z_OK ||
        deflateParams(&stream_, level, Z_DEFAULT_STRATEGY) != Z_OK) {
      return {};
    }
    const auto bound =
        static_cast<qsizetype>(deflateBound(&stream_, static_cast<uLong>(content.size())));
    if (out_.size() < bound) {
      out_.resize(bound);
    }
    // zlib takes a non-const pointer to its input but does not write to it.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream_.avail_in = static_cast<uInt>(content.size());
    stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
    stream_.avail_out = static_cast<uInt>(out_.size());
    if (::deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
      return {};
    }
    return {out_.constData(), static_cast<qsizetype>(stream_.total_out)};
  }

 private:
  z_stream stream_{};
  bool ok_ = false;
  QByteArray out_;
};

PdfFile::PdfFile(QIODevice& out, std::int64_t mostBytes)
    : out_(out),
      mostBytes_(std::clamp(mostBytes, std::int64_t{0}, kMostBytes)),
      deflater_(std::make_unique<Deflater>()) {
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
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

bool PdfFile::write(QByteArrayView bytes) {
  if (!ok()) {
    return false;
  }
  if (bytes.size() > mostBytes_ - written_) {
    fail("the PDF would grow past " + Grouped(mostBytes_) +
         " bytes, more than its cross-reference table can address; print fewer sheets");
    return false;
  }
  if (out_.write(bytes.data(), bytes.size()) != bytes.size()) {
    fail("cannot be written");
    return false;
  }
  written_ += bytes.size();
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
  offset = written_;
  QByteArray line;
  pdf::AppendLine(line, id, " 0 obj\n");
  return write(line);
}

bool PdfFile::writeObject(int id, QByteArrayView body) {
  return startObject(id) && write(body) && write("\nendobj\n");
}

bool PdfFile::writeStream(int id, QByteArrayView entries, QByteArrayView content,
                          Compression compression) {
  if (!ok()) {
    return false;
  }
  const QByteArrayView data = deflater_->deflate(content, Level(compression));
  if (data.isEmpty()) {
    fail("a stream could not be compressed");
    return false;
  }
  QByteArray head = "<<";
  head.append(entries);
  pdf::AppendLine(head, "/Filter /FlateDecode /Length ", data.size(), ">>\nstream\n");
  return startObject(id) && write(head) && write(data) && write("\nendstream\nendobj\n");
}

bool PdfFile::finish(int root, int info) {
  if (!ok()) {
    return false;
  }
  const auto unwritten = std::find(offsets_.begin(), offsets_.end(), 0);
  if (unwritten != offsets_.end()) {
    fail("object " + std::to_string(unwritten - offsets_.begin() + 1) + " was never written");
    return false;
  }
  const std::int64_t xref = written_;
  const auto count = static_cast<qsizetype>(offsets_.size()) + 1;
  QByteArray table;
  table.reserve(count * static_cast<qsizetype>(kEntryChars) + 64);
  pdf::AppendLine(table, "xref\n0 ", count, "\n0000000000 65535 f \n");
  for (const std::int64_t offset : offsets_) {
    AppendEntry(table, offset);
  }
  if (!write(table)) {
    return false;
  }
  return write("trailer\n<</Size " + QByteArray::number(count) + " /Root " + Ref(root) + " /Info " +
               Ref(info) + ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
}

}  // namespace torimoa
