// Deflater without zlib, for the WebAssembly build: zlib's format written by
// hand. This first form keeps the content in stored (uncompressed) blocks,
// which every reader takes.

#include <array>
#include <cstdint>
#include <string>

#include "Deflate.h"

namespace torimoa {
namespace {

constexpr std::size_t kMostStored = 65535;  // bytes in one stored block

std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char c : bytes) {
    a = (a + static_cast<unsigned char>(c)) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16U) | a;
}

}  // namespace

struct Deflater::State {
  std::string out;
};

Deflater::Deflater() : state_(std::make_unique<State>()) {}

Deflater::~Deflater() = default;

std::optional<std::string_view> Deflater::deflate(std::string_view content, Level /*level*/) {
  std::string& out = state_->out;
  out.clear();
  out.push_back(static_cast<char>(0x78));  // deflate, 32 KB window
  out.push_back(static_cast<char>(0x01));  // no dictionary; check bits
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kMostStored, content.size() - at);
    const bool last = at + length == content.size();
    out.push_back(static_cast<char>(last ? 1 : 0));
    const auto len = static_cast<std::uint16_t>(length);
    const auto nlen = static_cast<std::uint16_t>(~len);
    out.push_back(static_cast<char>(len & 0xFFU));
    out.push_back(static_cast<char>(len >> 8U));
    out.push_back(static_cast<char>(nlen & 0xFFU));
    out.push_back(static_cast<char>(nlen >> 8U));
    out.append(content.substr(at, length));
    at += length;
  } while (at < content.size());
  const std::uint32_t check = Adler32(content);
  for (const unsigned shift : {24U, 16U, 8U, 0U}) {
    out.push_back(static_cast<char>((check >> shift) & 0xFFU));
  }
  return std::string_view(out);
}

}  // namespace torimoa
