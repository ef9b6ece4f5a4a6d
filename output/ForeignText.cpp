#include "ForeignText.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace torimoa {
namespace {

// The bytes of the UTF-8 character at the start of `text`, or 0 when the
// first byte does not begin a valid one (overlong forms and surrogates
// included).
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    low = lead == 0xe0 ? 0xa0 : 0x80;
    high = lead == 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    low = lead == 0xf0 ? 0x90 : 0x80;
    high = lead == 0xf4 ? 0x8f : 0xbf;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) {
      return 0;
    }
  }
  return length;
}

// The code point of a valid UTF-8 character of `length` bytes.
char32_t CodePoint(std::string_view piece, std::size_t length) {
  const auto byte = [&piece](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(piece[i]));
  };
  switch (length) {
    case 1:
      return byte(0);
    case 2:
      return ((byte(0) & 0x1fU) << 6U) | (byte(1) & 0x3fU);
    case 3:
      return ((byte(0) & 0x0fU) << 12U) | ((byte(1) & 0x3fU) << 6U) | (byte(2) & 0x3fU);
    default:
      return ((byte(0) & 0x07U) << 18U) | ((byte(1) & 0x3fU) << 12U) | ((byte(2) & 0x3fU) << 6U) |
             (byte(3) & 0x3fU);
  }
}

enum class Kind {
  Shown,      // an ordinary character
  Control,    // steers a terminal or breaks the line
  Invisible,  // a format character: reorders text or shows nothing
};

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range kControls[] = {
    {0x00, 0x1f},
    {0x7f, 0x9f},
    {0x2028, 0x2029},
};

constexpr Range kInvisible[] = {
    {0x00ad, 0x00ad}, {0x061c, 0x061c}, {0x180e, 0x180e}, {0x200b, 0x200f}, {0x202a, 0x202e},
    {0x2060, 0x2064}, {0x2066, 0x206f}, {0xfeff, 0xfeff}, {0xfff9, 0xfffb}, {0xe0000, 0xe007f},
};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// What the piece at the start of `text` is, and how many bytes it takes.
struct Piece {
  std::size_t bytes;
  Kind kind;
  bool valid;  // a whole UTF-8 character
};

Piece NextPiece(std::string_view text) {
  const std::size_t length = Utf8Length(text);
  if (length == 0) {
    const auto first = static_cast<unsigned char>(text.front());
    // A lone byte of 0x80 to 0x9F is an 8-bit control to some terminals.
    return {1, first >= 0x80 && first < 0xa0 ? Kind::Control : Kind::Shown, false};
  }
  const char32_t c = CodePoint(text, length);
  const Kind kind = In(kControls, c)    ? Kind::Control
                    : In(kInvisible, c) ? Kind::Invisible
                                        : Kind::Shown;
  return {length, kind, true};
}

// Calls piece(bytes, what they are) for each character of `text`, in order.
template <typename PieceFunction>
void ForEachPiece(std::string_view text, PieceFunction piece) {
  while (!text.empty()) {
    const Piece next = NextPiece(text);
    piece(text.substr(0, next.bytes), next);
    text.remove_prefix(next.bytes);
  }
}

void AppendHexEscape(std::string& out, unsigned char byte) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4U];
  out += kHex[byte & 0xfU];
}

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachPiece(text, [&out](std::string_view bytes, const Piece& piece) {
    const char first = bytes.front();
    if (first == '\\') {
      out += "\\\\";
    } else if (first == '\n') {
      out += "\\n";
    } else if (first == '\t') {
      out += "\\t";
    } else if (first == '\r') {
      out += "\\r";
    } else if (piece.kind != Kind::Shown) {
      for (const char byte : bytes) {
        AppendHexEscape(out, static_cast<unsigned char>(byte));
      }
    } else {
      out += bytes;
    }
  });
  return out;
}

std::string CleanedForWindow(std::string_view text) {
  constexpr std::string_view kReplacement = "\xef\xbf\xbd";  // U+FFFD
  std::string out;
  out.reserve(text.size());
  ForEachPiece(text, [&out, kReplacement](std::string_view bytes, const Piece& piece) {
    if (!piece.valid || piece.kind == Kind::Control) {
      out += kReplacement;
    } else if (piece.kind == Kind::Shown) {
      out += bytes;
    }
  });
  return out;
}

}  // namespace torimoa
