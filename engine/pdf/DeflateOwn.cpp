// Deflater without zlib, for the WebAssembly build: the encoder of our own
// (OwnDeflate.cpp) writes zlib's format. The encoder's tables and the output
// buffer are kept, so a page costs no allocation once the first has been
// written.

#include <string>

#include "Deflate.h"
#include "OwnDeflate.h"

namespace torimoa {

struct Deflater::State {
  OwnDeflater encoder;
  std::string out;
};

Deflater::Deflater() : state_(std::make_unique<State>()) {}

Deflater::~Deflater() = default;

std::optional<std::string_view> Deflater::deflate(std::string_view content, Level level) {
  if (!state_->encoder.deflate(content, level, state_->out)) {
    return std::nullopt;
  }
  return std::string_view(state_->out);
}

}  // namespace torimoa
