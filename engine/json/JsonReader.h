#pragma once

// A strict reader of the JSON the engine takes: one object (RFC 8259, UTF-8)
// whose members the caller reads in the order they stand. Every value is
// checked to the end of the text, nested ones too, but only numbers,
// strings, true, false and null are kept; an array or object member is only
// marked as such. The test suite holds it to nlohmann's reader, which the
// engine's tests use as an independent one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torimoa {

struct JsonMember {
  enum class Kind {
    String,   // text: its characters, escapes resolved, as UTF-8 (for the
              // other kinds, the value as written, a nested one cut short)
    Integer,  // a whole number within 64 bits, signed or not: integer
    Number,   // any other number (a fraction, an exponent, beyond 64 bits)
    Boolean,  // boolean
    Null,
    Nested,  // an array or an object
  };
  std::string key;
  Kind kind = Kind::Null;
  std::string text;
  // A whole number: its sign and magnitude, so that both -2^63 and 2^64 - 1
  // fit.
  bool negative = false;
  std::uint64_t magnitude = 0;
  bool boolean = false;
};

// Nesting deeper than this is refused rather than followed, so that no text
// can take the reader's stack.
inline constexpr int kMostJsonDepth = 64;

struct JsonObject {
  std::vector<JsonMember> members;  // in the order they stand, repeats kept
  std::string error;                // why the text is no JSON object; empty when it is one
};

JsonObject ReadJsonObject(std::string_view text);

}  // namespace torimoa
