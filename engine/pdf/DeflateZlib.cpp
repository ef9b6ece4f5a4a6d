// Deflater on zlib: one deflate state for the whole file, since a fresh one
// per stream would cost a quarter of a megabyte of tables for every page. The
// output buffer is kept too, so a page costs no allocation once the first has
// been written.

#include <zlib.h>

#include <limits>
#include <string>

#include "Deflate.h"

namespace torimoa {

struct Deflater::State {
  z_stream stream{};
  bool ok = false;
  std::string out;
};

Deflater::Deflater() : state_(std::make_unique<State>()) {
  state_->ok = deflateInit(&state_->stream, 1) == Z_OK;
}

Deflater::~Deflater() {
  if (state_->ok) {
    deflateEnd(&state_->stream);
  }
}

std::optional<std::string_view> Deflater::deflate(std::string_view content, Level level) {
  State& s = *state_;
  const int zlibLevel = level == Level::Fast ? 1 : 4;
  if (!s.ok || content.size() > std::numeric_limits<uInt>::max() / 2 ||
      deflateReset(&s.stream) != Z_OK ||
      deflateParams(&s.stream, zlibLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    return std::nullopt;
  }
  const auto bound =
      static_cast<std::size_t>(deflateBound(&s.stream, static_cast<uLong>(content.size())));
  if (s.out.size() < bound) {
    s.out.resize(bound);
  }
  // zlib takes a non-const pointer to its input but does not write to it.
  s.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  s.stream.avail_in = static_cast<uInt>(content.size());
  s.stream.next_out = reinterpret_cast<Bytef*>(s.out.data());
  s.stream.avail_out = static_cast<uInt>(s.out.size());
  if (::deflate(&s.stream, Z_FINISH) != Z_STREAM_END) {
    return std::nullopt;
  }
  return std::string_view(s.out.data(), static_cast<std::size_t>(s.stream.total_out));
}

}  // namespace torimoa
