#pragma once

// A small encoder of zlib's format (RFC 1950 around RFC 1951) for builds that
// have no zlib, the WebAssembly build: LZ77 over a 32 KB window with hash
// chains, each block coded with Huffman codes made from its own symbols
// (or stored, where that is smaller), and the Adler-32 check.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Deflate.h"

namespace torimoa {

class OwnDeflater {
 public:
  // The most bytes one call packs (places are kept in 32 bits).
  static constexpr std::size_t kMostBytes = std::size_t{1} << 30;

  // A literal byte (distance 0) or a match of `value` bytes `distance` back.
  struct Symbol {
    std::uint16_t value;
    std::uint16_t distance;
  };

  // Replaces `out` with the zlib stream of `content`; false (and `out`
  // empty) for content of more than kMostBytes. Level::Fast tries a few
  // earlier places for each match and takes the longest; Level::Tight tries
  // more and defers a match by a byte when the next one is longer.
  bool deflate(std::string_view content, Deflater::Level level, std::string& out);

 private:
  // Kept from stream to stream, so that a page costs no allocation once the
  // first has been packed: the newest place of each hash of three bytes,
  // the place before it with the same hash (by place modulo the window), and
  // the literals and matches of a block.
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> previous_;
  std::vector<Symbol> symbols_;
};

}  // namespace torimoa
