#pragma once

// The file layer of our PDF writer: the header, numbered objects and where
// each one starts, Flate streams, the cross-reference table and the trailer.
// What the objects say is the caller's business (PdfDocument, PdfSheetCanvas).
//
// The cross-reference table gives each object's offset in ten digits, so a
// file may hold at most 9,999,999,999 bytes. A write that would make the file
// longer than that (or than a smaller limit the caller sets) is refused before
// any of it is written, with a reason to show; after the first failure nothing
// more is written.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ByteSink.h"
#include "Deflate.h"

namespace torimoa {

class PdfFile {
 public:
  // The most bytes a file may hold: every offset in it then fits the ten
  // digits of a cross-reference entry.
  static constexpr std::int64_t kMostBytes = 9'999'999'999;

  // How hard a stream is compressed.
  enum class Compression {
    Fast,   // deflate level 1
    Tight,  // deflate level 4
  };

  // Writes the header to `out`. The file
  // holds at most `mostBytes` bytes; a larger value counts as kMostBytes.
  // (Every object takes some 30 bytes at least, so object numbers stay far
  // below the range of int.)
  explicit PdfFile(ByteSink& out, std::int64_t mostBytes = kMostBytes);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // A new object number (from 1, in order). Every object must be written,
  // once, before finish().
  int newObject();

  // Each returns false once anything could not be written.
  // Object `id` holding `body`, usually a dictionary.
  bool writeObject(int id, std::string_view body);
  // Object `id`: `content` as a Flate stream whose dictionary starts with
  // `entries` (which may be empty) and goes on with its filter and length.
  bool writeStream(int id, std::string_view entries, std::string_view content,
                   Compression compression);
  // From now on streams are written as they are, without a filter: a file
  // whose bytes do not depend on the compressor (the engine checks compare
  // the native and the WebAssembly build through it).
  void writePlainStreams() { plainStreams_ = true; }
  // The cross-reference table and the trailer, naming the catalogue `root`
  // and the document information `info`.
  bool finish(int root, int info);

  bool ok() const { return failure_.empty(); }
  // Why the file failed, one line in English; empty while it is fine.
  const std::string& failure() const { return failure_; }
  // Bytes written so far.
  std::int64_t size() const { return written_; }

 private:
  bool write(std::string_view bytes);
  bool startObject(int id);
  void fail(std::string reason);

  ByteSink& out_;
  std::int64_t mostBytes_;
  std::int64_t written_ = 0;
  std::string failure_;
  std::vector<std::int64_t> offsets_;  // of object n at n - 1; 0 until written
  bool plainStreams_ = false;
  Deflater deflater_;
};

}  // namespace torimoa
