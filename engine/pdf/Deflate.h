#pragma once

// Compresses PDF streams into zlib format (RFC 1950 around RFC 1951), as the
// FlateDecode filter reads them. The desktop build uses zlib itself; the
// WebAssembly build, which has no zlib, uses a small encoder of our own
// (DeflateOwn.cpp) that writes the same format.

#include <memory>
#include <optional>
#include <string_view>

namespace torimoa {

class Deflater {
 public:
  // How hard a stream is compressed: the fastest level for short repetitive
  // text, a tighter one for strokes (zlib levels 1 and 4).
  enum class Level { Fast, Tight };

  Deflater();
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // The zlib stream of `content`, valid until the next call; nothing if it
  // could not be made.
  std::optional<std::string_view> deflate(std::string_view content, Level level);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace torimoa
