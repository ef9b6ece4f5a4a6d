// The command-line parser of every word over arbitrary arguments: no crash,
// every error one line without control characters, every request it lets
// through within the rules the words rely on, and Quoted() reversible.
//
// Input: one byte choosing the word, then the arguments separated by NUL.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "FuzzInput.h"
#include "GlyphsRequest.h"
#include "PrintRequest.h"

using namespace torimoa;
using torimoa::fuzz::Broken;
using torimoa::fuzz::FuzzInput;
using torimoa::fuzz::Require;

namespace {

// A message fit for one line of a terminal: no byte below 0x20, no DEL.
void CheckOneLine(const std::string& message, std::string_view what) {
  // An empty message would pass the byte loop below untouched, so it is refused first.
  Require(!message.empty(), std::string(what) + ": empty message");
  for (const char c : message) {
    // The cast makes bytes from 0x80 up compare as 128 to 255, so UTF-8 text passes even where
    // char is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      Broken(std::string(what) + ": control character in \"" + message + "\"");
    }
  }
}

// Undoes Quoted(): the argument back, or nothing when `quoted` is not
// something Quoted() makes.
std::optional<std::string> Unquote(std::string_view quoted) {
  // Only text wrapped in single quotes is read, and the two quotes are dropped before any escape
  // is undone.
  if (quoted.size() < 2 || quoted.front() != '\'' || quoted.back() != '\'') {
    return std::nullopt;
  }
  quoted = quoted.substr(1, quoted.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
      continue;
    }
    // A backslash as the last byte has nothing to escape, so the text is refused.
    if (++i == quoted.size()) {
      return std::nullopt;
    }
    switch (quoted[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      // \x takes exactly two lowercase hex digits: "\x1b" gives 1 * 16 + 11 = 27; uppercase digits
      // are refused.
      case 'x': {
        const auto digit = [](char c) -> int {
          constexpr std::string_view kHex = "0123456789abcdef";
          const auto at = kHex.find(c);
          return at == std::string_view::npos ? -1 : static_cast<int>(at);
        };
        // Both digits must lie before the end: for "\x1" at the end, i + 2 equals the size and the
        // text is refused.
        if (i + 2 >= quoted.size() || digit(quoted[i + 1]) < 0 || digit(quoted[i + 2]) < 0) {
          return std::nullopt;
        }
        out += static_cast<char>(digit(quoted[i + 1]) * 16 + digit(quoted[i + 2]));
        // Steps over the two digits; the loop's ++i then moves past the escape.
        i += 2;
        break;
      }
      // Any other letter after a backslash is refused, so only the escapes above read back.
      default:
        return std::nullopt;
    }
  }
  return out;
}

// A print request that parsed must hold a count its row offers, sheets within the bounds, both
// fraction limits brought into kFractionLimits, at most one destination, no empty names and
// one-line warnings.
void CheckPrint(const PrintRequest& r) {
  const Settings& s = r.press.settings;
  Require(OffersCount(r.press.generatorRow(), s.perSheet), "print: a count the row does not offer");
  Require(s.sheets >= kFewestSheets && s.sheets <= kMostSheets, "print: sheets out of range");
  for (const std::int32_t v : {s.maxDenominator, s.maxWhole}) {
    Require(v >= kFractionLimits.low && v <= kFractionLimits.high, "print: limit not applied");
  }
  Require(!(r.pdf && r.printer), "print: both a file and a printer");
  Require(!r.pdf || !r.pdf->empty(), "print: empty file name");
  Require(!r.printer || !r.printer->empty(), "print: empty printer name");
  for (const std::string& warning : r.warnings) {
    CheckOneLine(warning, "print warning");
  }
}

void CheckGlyphs(const GlyphsRequest& r) {
  // At least one output must be asked for, and a given one must be named.
  Require(r.png || r.window, "glyphs: nothing to draw");
  Require(!r.png || !r.png->empty(), "glyphs: empty --png");
  Require(!r.window || !r.window->empty(), "glyphs: empty --window");
  Require(r.cell >= kMinCell && r.cell <= kMaxCell, "glyphs: cell out of range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  // The first byte picks the parser modulo 3: byte 7 gives 1, print; an empty input reads as 0,
  // generate.
  const std::size_t word = input.choose(3);
  const auto rest = input.rest();
  const std::string text(reinterpret_cast<const char*>(rest.data()), rest.size());

  // Quoted() is checked on the whole remaining text, NULs and control bytes included, so every
  // byte must come back out on one line.
  const std::string quoted = Quoted(text);
  CheckOneLine(quoted, "Quoted");
  Require(Unquote(quoted) == text, "Quoted is not reversible: " + quoted);

  std::vector<std::string> args;
  std::size_t start = 0;
  // Testing start <= size keeps the empty argument after a trailing NUL: "a\0b\0" gives "a", "b"
  // and "". An empty text gives no arguments at all.
  while (start <= text.size() && !text.empty()) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The views point into args, which must stay unchanged until the parsers return.
  const std::vector<std::string_view> views(args.begin(), args.end());

  switch (word) {
    case 0: {
      PressRequest request;
      if (auto error = ParseGenerateRequest(views, request)) {
        CheckOneLine(*error, "generate error");
      } else {
        // generate takes the window's readings: limits brought in, items in range.
        const Settings& g = request.settings;
        for (const std::int32_t v : {g.maxDenominator, g.maxWhole}) {
          Require(v >= kFractionLimits.low && v <= kFractionLimits.high,
                  "generate: limit not applied");
        }
        // Each of the two radio items may only be 0 or 1.
        Require(g.addSubPlaces >= 0 && g.addSubPlaces <= 1 && g.mulDivPlaces >= 0 &&
                    g.mulDivPlaces <= 1,
                "generate: an item out of range");
      }
      break;
    }
    case 1: {
      PrintRequest request;
      if (auto error = ParsePrintRequest(views, request)) {
        CheckOneLine(*error, "print error");
      } else {
        CheckPrint(request);
      }
      break;
    }
    default: {
      GlyphsRequest request;
      if (auto error = ParseGlyphsRequest(views, request)) {
        CheckOneLine(*error, "glyphs error");
      } else {
        CheckGlyphs(request);
      }
      break;
    }
  }
  return 0;
}
