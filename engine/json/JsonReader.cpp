/*
 * Reads a text that must be exactly one JSON object into a flat list of its top-level members.
 * Reader walks the bytes once with a cursor at_: read handles the outer object, readValue
 * dispatches each value by its first byte, and skipNested validates nested arrays and objects,
 * keeping only a shortened text of them. Numbers become 64-bit whole integers where they fit and
 * general numbers otherwise, and texts beyond double range are refused. Any error clears the
 * members and records a message with the byte offset.
 */
#include "JsonReader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace torimoa {
namespace {

// Whether a number is too large for a double: such a text names no value a
// reader of JSON can hold, so it is refused, as the common readers refuse
// it. Numbers too small for one read as zero. Decided on the digits (no
// floating-point parse, which WebAssembly's library lacks): the power of ten
// of the first significant digit, and at 10^308 the digits against the
// largest double's rounding bound, 1.797693134862315807937...e308.
bool BeyondDoubles(std::string_view text) {
  // For "2.5e-3" the mantissa is "2.5" and the exponent is -3; without an e, the whole text is the
  // mantissa and the exponent is 0.
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    const bool down = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
      digits.remove_prefix(1);
    }
    for (const char c : digits) {
      // The exponent saturates so that a long run of digits cannot overflow; any capped value is
      // still far past 308 either way.
      exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
    }
    exponent = down ? -exponent : exponent;
  }
  // A mantissa with no nonzero digit is zero, whatever its exponent.
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) {
    return false;  // zero
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  // This is the power of ten of the first significant digit: "123.4" gives 2, "0.005" gives -3,
  // and "5" (no point) gives 0.
  const long long order = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  constexpr long long kLargestOrder = 308;
  // Unless the total is exactly 308, the order alone decides.
  if (order + exponent != kLargestOrder) {
    return order + exponent > kLargestOrder;
  }
  // At exactly 10^308 the significant digits, with the point removed, are compared as a string
  // against the bound.
  std::string significant;
  for (const char c : mantissa.substr(first)) {
    if (c != '.') {
      significant += c;
    }
  }
  constexpr std::string_view kBound = "1797693134862315807937";
  // "1.8e308" gives "18", which is above the bound and refused; "1.7e308" gives "17", a shorter
  // prefix that compares less and is accepted; digits equal to the bound are refused.
  return significant.compare(0, kBound.size(), kBound) >= 0;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  JsonObject read() {
    JsonObject object;
    // A byte order mark before the text is no part of it.
    takeLiteral("\xEF\xBB\xBF");
    skipSpace();
    if (!take('{')) {
      return fail(object, "it does not begin with '{'");
    }
    skipSpace();
    // For "{}" the loop is skipped and the object has no members.
    if (!take('}')) {
      for (;;) {
        JsonMember member;
        skipSpace();
        if (!peekIs('"') || !readString(member.key)) {
          return fail(object, "a member's name is not a string");
        }
        skipSpace();
        if (!take(':')) {
          return fail(object, "a member's name is not followed by ':'");
        }
        skipSpace();
        // Top-level values are at depth 1, so a nested array or object there is checked at depth
        // 2.
        if (!readValue(member, 1)) {
          return fail(object, "a member's value is not JSON");
        }
        object.members.push_back(std::move(member));
        skipSpace();
        if (take('}')) {
          break;
        }
        if (!take(',')) {
          return fail(object, "members are not separated by ','");
        }
      }
    }
    skipSpace();
    // Only whitespace may follow the closing brace; anything else fails the whole read.
    if (at_ != text_.size()) {
      return fail(object, "there is more after the JSON object");
    }
    return object;
  }

 private:
  // Partly read members are discarded, so a failed object carries only its error, for example "it
  // does not begin with '{' (at byte 0)".
  JsonObject& fail(JsonObject& object, std::string_view what) {
    object.members.clear();
    object.error = std::string(what) + " (at byte " + std::to_string(at_) + ")";
    return object;
  }

  bool atEnd() const { return at_ >= text_.size(); }
  // At the end this returns '\0', which matches none of the quotes, digits or brackets that
  // callers test for.
  char peek() const { return atEnd() ? '\0' : text_[at_]; }
  bool peekIs(char c) const { return !atEnd() && text_[at_] == c; }
  bool take(char c) {
    if (peekIs(c)) {
      ++at_;
      return true;
    }
    return false;
  }
  bool takeLiteral(std::string_view word) {
    // substr stops at the end of the text, so a literal that runs past the end simply compares
    // unequal.
    if (text_.substr(at_, word.size()) == word) {
      at_ += word.size();
      return true;
    }
    return false;
  }

  // Only JSON's four whitespace bytes are skipped.
  void skipSpace() {
    while (!atEnd() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  bool readValue(JsonMember& member, int depth) {
    const char c = peek();
    if (c == '"') {
      member.kind = JsonMember::Kind::String;
      return readString(member.text);
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      return readNumber(member);
    }
    if (takeLiteral("true")) {
      member.kind = JsonMember::Kind::Boolean;
      member.boolean = true;
      return true;
    }
    if (takeLiteral("false")) {
      member.kind = JsonMember::Kind::Boolean;
      return true;
    }
    if (takeLiteral("null")) {
      member.kind = JsonMember::Kind::Null;
      return true;
    }
    if (c == '[' || c == '{') {
      member.kind = JsonMember::Kind::Nested;
      const std::size_t start = at_;
      // skipNested moves at_ past the closing bracket; only the first 40 bytes are kept as text,
      // with "..." added when it is longer.
      if (!skipNested(depth + 1)) {
        return false;
      }
      // Enough of it to name it in a message.
      constexpr std::size_t kShown = 40;
      member.text = std::string(text_.substr(start, std::min(at_ - start, kShown)));
      if (at_ - start > kShown) {
        member.text += "...";
      }
      return true;
    }
    return false;
  }

  // An array or object, checked and passed over.
  bool skipNested(int depth) {
    // Nesting beyond kMostJsonDepth fails rather than recursing further.
    if (depth > kMostJsonDepth) {
      return false;
    }
    const bool object = take('{');
    if (!object && !take('[')) {
      return false;
    }
    const char close = object ? '}' : ']';
    skipSpace();
    // This handles an empty "[]" or "{}".
    if (take(close)) {
      return true;
    }
    for (;;) {
      skipSpace();
      JsonMember inner;
      if (object) {
        if (!peekIs('"') || !readString(inner.key)) {
          return false;
        }
        skipSpace();
        if (!take(':')) {
          return false;
        }
        skipSpace();
      }
      // Passing the same depth is enough, because readValue itself calls skipNested(depth + 1) for
      // deeper nesting.
      if (!readValue(inner, depth)) {
        return false;
      }
      skipSpace();
      if (take(close)) {
        return true;
      }
      if (!take(',')) {
        return false;
      }
    }
  }

  // "01" is read as the number "0", and the caller then fails on the '1', where it expects ',' or
  // '}'.
  bool readNumber(JsonMember& member) {
    const std::size_t start = at_;
    const bool negative = take('-');
    // digitsStart and digitsEnd bracket only the integer digits, which give the 64-bit magnitude
    // below.
    std::size_t digitsStart = at_;
    if (take('0')) {
      // A leading zero stands alone.
    } else if (peek() >= '1' && peek() <= '9') {
      while (peek() >= '0' && peek() <= '9') {
        ++at_;
      }
    } else {
      return false;
    }
    const std::size_t digitsEnd = at_;
    bool whole = true;
    // A fraction or an exponent makes the number non-whole, and each needs at least one digit.
    if (take('.')) {
      whole = false;
      if (!(peek() >= '0' && peek() <= '9')) {
        return false;
      }
      while (peek() >= '0' && peek() <= '9') {
        ++at_;
      }
    }
    if (peekIs('e') || peekIs('E')) {
      ++at_;
      whole = false;
      if (!take('+')) {
        take('-');
      }
      if (!(peek() >= '0' && peek() <= '9')) {
        return false;
      }
      while (peek() >= '0' && peek() <= '9') {
        ++at_;
      }
    }
    // The text is kept exactly as written, even for a whole number.
    member.text = std::string(text_.substr(start, at_ - start));
    member.kind = JsonMember::Kind::Number;
    if (!whole) {
      return !BeyondDoubles(member.text);
    }
    std::uint64_t magnitude = 0;
    for (std::size_t i = digitsStart; i < digitsEnd; ++i) {
      const auto digit = static_cast<std::uint64_t>(text_[i] - '0');
      // This tests before multiplying whether magnitude * 10 + digit would pass 2^64 - 1;
      // "18446744073709551616" stays a Number.
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
        return true;  // beyond 64 bits: a number, not a whole one
      }
      magnitude = magnitude * 10 + digit;
    }
    // A negative whole number reaches down to -2^63.
    if (negative && magnitude > std::uint64_t{1} << 63U) {
      return true;
    }
    member.kind = JsonMember::Kind::Integer;
    // "-0" is stored as a non-negative zero.
    member.negative = negative && magnitude != 0;
    member.magnitude = magnitude;
    return true;
  }

  static void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6U));
      out += static_cast<char>(0x80 | (c & 0x3FU));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12U));
      out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
      out += static_cast<char>(0x80 | (c & 0x3FU));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18U));
      out += static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
      out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
      out += static_cast<char>(0x80 | (c & 0x3FU));
    }
  }

  std::optional<std::uint32_t> readHex4() {
    if (text_.size() - at_ < 4) {
      return std::nullopt;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // at_ advances even past a bad digit; the string fails anyway.
      const char c = text_[at_++];
      value <<= 4U;
      if (c >= '0' && c <= '9') {
        value |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return value;
  }

  // One character written in UTF-8 as it stands.
  bool copyUtf8(std::string& out) {
    // A length of 0 counts as a malformed sequence and fails the string.
    const std::size_t length = Utf8Length(text_, at_);
    if (length == 0) {
      return false;
    }
    out.append(text_.substr(at_, length));
    at_ += length;
    return true;
  }

  bool readString(std::string& out) {
    if (!take('"')) {
      return false;
    }
    // out may still hold an earlier string.
    out.clear();
    for (;;) {
      if (atEnd()) {
        return false;
      }
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      // Raw control bytes below 0x20 are refused.
      if (c < 0x20) {
        return false;  // control characters must be escaped
      }
      // Bytes of 0x80 and above are copied as whole UTF-8 sequences.
      if (c >= 0x80) {
        if (!copyUtf8(out)) {
          return false;
        }
        continue;
      }
      ++at_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (atEnd()) {
        return false;
      }
      const char escape = text_[at_++];
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          out += escape;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::optional<std::uint32_t> unit = readHex4();
          if (!unit) {
            return false;
          }
          std::uint32_t code = *unit;
          if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;  // a low surrogate without its high one
          }
          if (code >= 0xD800 && code <= 0xDBFF) {
            if (!takeLiteral("\\u")) {
              return false;
            }
            const std::optional<std::uint32_t> low = readHex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) {
              return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10U) + (*low - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        // Any other escape character fails the string.
        default:
          return false;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// Each call uses a new Reader starting at byte 0; the text only needs to outlive this call, since
// every member copies what it keeps.
JsonObject ReadJsonObject(std::string_view text) {
  return Reader(text).read();
}

}  // namespace torimoa
