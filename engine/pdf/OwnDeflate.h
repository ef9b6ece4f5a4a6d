#pragma once

// A small encoder of zlib's format (RFC 1950 around RFC 1951) for builds that
// have no zlib, the WebAssembly build: LZ77 over a 32 KB window with hash
// chains, each block coded with Huffman codes made from its own symbols
// (or stored, where that is smaller), and the Adler-32 check.

#include <string>
#include <string_view>

#include "Deflate.h"

namespace torimoa {

// Replaces `out` with the zlib stream of `content`. Level::Fast tries a few
// earlier places for each match and takes the first good one; Level::Tight
// tries more and defers a match by a byte when the next one is longer.
void OwnDeflate(std::string_view content, Deflater::Level level, std::string& out);

}  // namespace torimoa
