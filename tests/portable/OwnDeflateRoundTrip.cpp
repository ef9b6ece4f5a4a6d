// Our own zlib encoder (the WebAssembly build's compressor) against zlib's
// inflate: every input of a table comes back byte for byte at both levels,
// through a stream zlib checks (header, blocks, Adler-32). Real page content
// (what the PDF writer hands to its deflater) also shows how close the
// encoder packs to zlib at the same level; the sizes are printed and a
// generous bound catches an encoder that stopped compressing.

#include <zlib.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Check.h"
#include "OwnDeflate.h"
#include "PdfTarget.h"
#include "Workbench.h"

namespace torimoa {
namespace {

using check::Checker;

constexpr std::array<Deflater::Level, 2> kLevels{Deflater::Level::Fast, Deflater::Level::Tight};

const char* Name(Deflater::Level level) {
  return level == Deflater::Level::Fast ? "fast" : "tight";
}

// zlib's inflate of `packed`, expecting exactly `size` bytes; nothing when
// zlib refuses the stream.
std::optional<std::string> Inflate(const std::string& packed, std::size_t size) {
  std::string out(size + 1, '\0');  // one spare byte shows a stream too long
  uLongf length = static_cast<uLongf>(out.size());
  const int status =
      uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
  if (status != Z_OK) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

std::string ZlibAt(const std::string& content, int level) {
  uLongf length = compressBound(static_cast<uLong>(content.size()));
  std::string out(length, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &length,
            reinterpret_cast<const Bytef*>(content.data()), static_cast<uLong>(content.size()),
            level);
  out.resize(length);
  return out;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 engine(seed);
  std::string out(size, '\0');
  for (char& c : out) {
    c = static_cast<char>(engine() & 0xFFU);
  }
  return out;
}

std::string Repeated(std::string_view piece, std::size_t size) {
  std::string out;
  while (out.size() < size) {
    out.append(piece);
  }
  out.resize(size);
  return out;
}

// The content streams of a PDF with plain streams, as they were handed to
// the deflater.
std::vector<std::string> Streams(const std::string& pdf) {
  std::vector<std::string> streams;
  constexpr std::string_view kBegin = "stream\n";
  constexpr std::string_view kEnd = "\nendstream";
  for (auto at = pdf.find(kBegin); at != std::string::npos; at = pdf.find(kBegin, at)) {
    if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
      at += kBegin.size();
      continue;
    }
    const auto start = at + kBegin.size();
    const auto end = pdf.find(kEnd, start);
    if (end == std::string::npos) {
      break;
    }
    streams.push_back(pdf.substr(start, end - start));
    at = end + kEnd.size();
  }
  return streams;
}

// The pages of a press as the PDF writer deflates them: `sheets` sheets of
// frac-addsub, 20 problems with answers (3 sheets share glyph forms, 1 keeps
// the strokes on the page).
std::vector<std::string> PageContent(std::int32_t sheets) {
  Workbench bench;
  auto memory = std::make_unique<MemorySink>();
  const MemorySink& bytes = *memory;
  PdfTarget target(std::move(memory), kA4Points, bench.glyphs(), kMostPdfBytes,
                   PdfTarget::Streams::Plain);
  const PressRequest request{
      RowId::FractionAddSub, {.sheets = sheets, .perSheet = 20, .answers = true}, 2013};
  bench.press(request, target);
  return Streams(bytes.bytes());
}

void CheckTable(Checker& checker) {
  struct Input {
    const char* name;
    std::string bytes;
  };
  const std::vector<Input> inputs{
      {"empty", ""},
      {"one byte", "x"},
      {"one zero byte", std::string(1, '\0')},
      {"three bytes", "abc"},
      {"two hundred and fifty-nine equal bytes", std::string(259, 'q')},
      {"70,000 random bytes (past a stored block)", RandomBytes(70000, 1)},
      {"300,000 bytes of one short piece", Repeated("0 0 m 10 10 l S\n", 300000)},
      {"100,000 zero bytes", std::string(100000, '\0')},
      {"every byte value",
       [] {
         std::string s;
         for (int i = 0; i < 256; ++i) {
           s.push_back(static_cast<char>(i));
         }
         return s;
       }()},
      {"random bytes repeated at distances from 300 to 32,768",
       [] {
         std::string s;
         for (const unsigned distance : {300U, 1000U, 5000U, 20000U, 32768U}) {
           const std::string piece = RandomBytes(distance, distance);
           s += piece + piece;
         }
         return s;
       }()},
      {"random text with repeats 40 KB apart (past the window)",
       [] {
         const std::string piece = RandomBytes(40000, 7);
         return piece + piece + piece;
       }()},
      {"a page of shared forms", PageContent(3).front()},
  };
  // One encoder for the whole table, as the PDF writer keeps one: its
  // tables must not carry anything from one input into the next.
  OwnDeflater encoder;
  for (const Input& input : inputs) {
    for (const Deflater::Level level : kLevels) {
      std::string packed;
      CHECK(checker, encoder.deflate(input.bytes, level, packed));
      const std::string what = std::string(input.name) + ", " + Name(level);
      const std::optional<std::string> back = Inflate(packed, input.bytes.size());
      CHECK(checker, back.has_value());
      if (back) {
        CHECK(checker, *back == input.bytes);
      }
      if (!back || *back != input.bytes) {
        checker.fail(__FILE__, __LINE__, what + ": no round trip");
      }
      // Incompressible input grows by a stored block's five bytes per block
      // of symbols (16,384 at most), the header and the check only.
      CHECK(checker,
            packed.size() <= input.bytes.size() + 5 * (input.bytes.size() / 16384 + 1) + 6);
    }
  }
}

void CheckEveryStreamOfAPress(Checker& checker) {
  // Every stream of a press, shared forms and strokes on the page, at the
  // level the writer uses for it and at the other.
  for (const std::int32_t sheets : {1, 3}) {
    const std::vector<std::string> streams = PageContent(sheets);
    CHECK(checker, streams.size() >= static_cast<std::size_t>(sheets));
    for (const std::string& s : streams) {
      for (const Deflater::Level level : kLevels) {
        std::string packed;
        CHECK(checker, OwnDeflater{}.deflate(s, level, packed));
        const std::optional<std::string> back = Inflate(packed, s.size());
        CHECK(checker, back.has_value() && *back == s);
      }
    }
  }
}

void CheckSizeAgainstZlib(Checker& checker) {
  // Sizes of all streams of two presses: ours against zlib at the levels the
  // writer asks for (fast 1, tight 4). Printed for the record; the bound only
  // catches an encoder that stopped packing.
  struct Sum {
    std::size_t raw = 0, own = 0, zlib = 0;
  };
  for (const std::int32_t sheets : {1, 3}) {
    for (const Deflater::Level level : kLevels) {
      Sum sum;
      for (const std::string& s : PageContent(sheets)) {
        std::string packed;
        CHECK(checker, OwnDeflater{}.deflate(s, level, packed));
        sum.raw += s.size();
        sum.own += packed.size();
        sum.zlib += ZlibAt(s, level == Deflater::Level::Fast ? 1 : 4).size();
      }
      std::printf("%d sheet(s), %s: %zu bytes, ours %zu, zlib %zu, ours/zlib %.3f\n", sheets,
                  Name(level), sum.raw, sum.own, sum.zlib,
                  static_cast<double>(sum.own) / static_cast<double>(sum.zlib));
      CHECK(checker, sum.own * 3 < sum.raw);
      CHECK(checker, sum.own * 4 < sum.zlib * 5);
    }
  }
}

constexpr std::array<check::NamedCheck, 3> kChecks{{
    {"table", &CheckTable},
    {"every_stream_of_a_press", &CheckEveryStreamOfAPress},
    {"size_against_zlib", &CheckSizeAgainstZlib},
}};

}  // namespace
}  // namespace torimoa

int main(int argc, char** argv) {
  return torimoa::check::RunChecks(torimoa::kChecks, argc > 1 ? argv[1] : "");
}
