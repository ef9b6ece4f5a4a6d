// The engine's output, the same natively and under node from the WebAssembly
// build: the problem table of every row for a set of seeds and settings, and
// the PDF of every row, count and answers choice for a fixed seed, each
// against the checksums in ExpectedChecksums.h.
//
// The PDFs are written with plain (uncompressed) streams, so their bytes do
// not depend on the compressor a build has (zlib natively, our own encoder
// in WebAssembly); the test sheets_match_reference shows natively that they
// are the same pages as the command line's compressed PDFs of the last
// release (qpdf --qdf of both).
//
//   engine_checks                  runs every check
//   engine_checks NAME             runs one check
//   engine_checks --print-tables   prints the tables as they are now, in the
//                                  form of ExpectedChecksums.h (after a change
//                                  to the sheets that is meant)
//   engine_checks --write-plain DIR
//                                  writes the PDFs of the reference cases
//                                  into DIR as ROW-COUNT-ANSWERS.pdf

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "Check.h"
#include "ExpectedChecksums.h"
#include "PdfTarget.h"
#include "ProblemTable.h"
#include "RandomSource.h"
#include "SvgPages.h"
#include "Workbench.h"

namespace torimoa {
namespace {

using check::Checker;

// FNV-1a, 64 bits: enough to tell any change of a few kilobytes of output.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

struct NamedSettings {
  std::string_view name;
  Settings settings;
};

// The window's defaults as `generate --sheets 4 --per-sheet 20` takes them,
// the smallest limits, the largest, and limits too small for most sets.
const std::array<NamedSettings, 4> kSettingsCases{{
    {"sheets4x20", {.sheets = 4, .perSheet = 20}},
    {"smallest",
     {.sheets = 1,
      .perSheet = 5,
      .maxInteger = 20,
      .maxDenominator = 10,
      .maxWhole = 10,
      .addSubPlaces = 0,
      .mulDivPlaces = 0}},
    {"largest",
     {.sheets = 7,
      .perSheet = 30,
      .maxInteger = 99999,
      .maxDenominator = 99,
      .maxWhole = 99,
      .addSubPlaces = 1,
      .mulDivPlaces = 1}},
    {"too-small", {.sheets = 1, .perSheet = 10, .maxInteger = 1}},
}};

constexpr std::array<std::uint64_t, 4> kSeeds{1, 77, 2013, 0xFFFFFFFFFFFFFFFFULL};

// The seed and sheets of the reference PDFs.
constexpr std::uint64_t kPdfSeed = 77;
constexpr std::int32_t kPdfSheets = 3;

struct SetOutcome {
  std::int32_t problems;
  std::uint64_t checksum;
};

SetOutcome MakeSet(Workbench& bench, const GeneratorRow& row, std::uint64_t seed,
                   const Settings& settings) {
  bench.generate({row.id, settings, seed});
  return {bench.problemCount(), Checksum(bench.setAsCsv())};
}

// A PDF in memory, a page per sheet.
PdfTarget MemoryPdf(const Workbench& bench,
                    PdfTarget::Streams streams = PdfTarget::Streams::Compressed) {
  return {std::make_unique<MemorySink>(), kA4Points, bench.glyphs(), kMostPdfBytes, streams};
}

std::string BytesOf(PdfTarget& target) {
  return static_cast<MemorySink&>(target.sink()).take();
}

struct PdfCase {
  const GeneratorRow* row;
  std::int32_t perSheet;
  bool answers;
  std::int32_t sheets;
};

// Every row, count and answers choice on three sheets (shared glyph forms),
// and two runs of one sheet (strokes on the page).
std::vector<PdfCase> PdfCases() {
  std::vector<PdfCase> cases;
  for (const GeneratorRow& row : kGeneratorRows) {
    for (const int count : row.counts) {
      for (const bool answers : {false, true}) {
        cases.push_back({&row, count, answers, kPdfSheets});
      }
    }
  }
  cases.push_back({FindGeneratorRow("int-mixed"), 30, true, 1});
  cases.push_back({FindGeneratorRow("dec-mixed"), 20, true, 1});
  return cases;
}

std::optional<std::string> MakePdf(Workbench& bench, const PdfCase& c) {
  PressRequest request{c.row->id, {}, kPdfSeed};
  request.settings.perSheet = c.perSheet;
  request.settings.answers = c.answers;
  request.settings.sheets = c.sheets;
  PdfTarget target = MemoryPdf(bench, PdfTarget::Streams::Plain);
  const PrintOutcome outcome = bench.press(request, target);
  if (outcome.result != PrintResult::Printed) {
    return std::nullopt;
  }
  return BytesOf(target);
}

std::string PdfName(const PdfCase& c) {
  return std::string(c.row->name) + '-' + std::to_string(c.perSheet) + '-' +
         (c.answers ? '1' : '0') + (c.sheets == kPdfSheets ? "" : "-" + std::to_string(c.sheets));
}

void CheckSets(Checker& checker) {
  Workbench bench;
  std::size_t checked = 0;
  for (const GeneratorRow& row : kGeneratorRows) {
    for (const std::uint64_t seed : kSeeds) {
      for (const NamedSettings& s : kSettingsCases) {
        const std::string what =
            std::string(row.name) + " seed " + std::to_string(seed) + ' ' + std::string(s.name);
        const auto* expected = std::find_if(
            std::begin(kExpectedSets), std::end(kExpectedSets), [&](const ExpectedSet& e) {
              return e.row == row.name && e.seed == seed && e.settings == s.name;
            });
        if (expected == std::end(kExpectedSets)) {
          checker.fail(__FILE__, __LINE__, what + ": not in the table");
          continue;
        }
        const SetOutcome got = MakeSet(bench, row, seed, s.settings);
        CHECK_EQUAL(checker, got.problems, expected->problems, what);
        CHECK_EQUAL(checker, got.checksum, expected->checksum, what);
        ++checked;
      }
    }
  }
  CHECK_EQUAL(checker, checked, std::size(kExpectedSets), "sets in the table");
}

void CheckSetsRepeat(Checker& checker) {
  // The same seed twice on one workbench, with another press between: the
  // second set is the first.
  Workbench bench;
  const GeneratorRow& row = *FindGeneratorRow("frac-mixed");
  const SetOutcome first = MakeSet(bench, row, 5, Settings{});
  MakeSet(bench, *FindGeneratorRow("dec-addsub"), 6, Settings{});
  const SetOutcome again = MakeSet(bench, row, 5, Settings{});
  CHECK(checker, first.problems > 0);
  CHECK_EQUAL(checker, again.problems, first.problems, "problems");
  CHECK_EQUAL(checker, again.checksum, first.checksum, "checksum");
}

void CheckPdfs(Checker& checker) {
  Workbench bench;
  std::size_t checked = 0;
  for (const PdfCase& c : PdfCases()) {
    const std::string what = PdfName(c);
    const auto* expected =
        std::find_if(std::begin(kExpectedPdfs), std::end(kExpectedPdfs), [&](const ExpectedPdf& e) {
          return e.row == c.row->name && e.perSheet == c.perSheet && e.answers == c.answers &&
                 e.sheets == c.sheets;
        });
    if (expected == std::end(kExpectedPdfs)) {
      checker.fail(__FILE__, __LINE__, what + ": not in the table");
      continue;
    }
    const std::optional<std::string> pdf = MakePdf(bench, c);
    CHECK(checker, pdf.has_value());
    if (!pdf) {
      continue;
    }
    CHECK_EQUAL(checker, pdf->size(), expected->bytes, what);
    CHECK_EQUAL(checker, Checksum(*pdf), expected->checksum, what);
    ++checked;
  }
  CHECK_EQUAL(checker, checked, std::size(kExpectedPdfs), "PDFs in the table");
}

void CheckCompressedPdf(Checker& checker) {
  // The compressed file of this build's compressor has the plain file's
  // objects and pages, only shorter.
  Workbench bench;
  const PdfCase c{FindGeneratorRow("frac-addsub"), 20, true, kPdfSheets};
  const std::optional<std::string> plain = MakePdf(bench, c);
  const PressRequest request{
      c.row->id, {.sheets = c.sheets, .perSheet = c.perSheet, .answers = c.answers}, kPdfSeed};
  PdfTarget target = MemoryPdf(bench);
  const PrintOutcome outcome = bench.press(request, target);
  CHECK(checker, outcome.result == PrintResult::Printed);
  CHECK(checker, plain.has_value());
  if (!plain) {
    return;
  }
  const std::string packed = BytesOf(target);
  const auto count = [](const std::string& text, std::string_view word) {
    std::size_t n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      ++n;
    }
    return n;
  };
  CHECK_EQUAL(checker, count(packed, " 0 obj\n"), count(*plain, " 0 obj\n"), "objects");
  CHECK_EQUAL(checker, count(packed, "/Type /Page "), std::size_t{kPdfSheets}, "pages");
  CHECK_EQUAL(checker, count(packed, "/FlateDecode"), count(*plain, "stream\n") / 2, "streams");
  CHECK(checker, packed.size() * 2 < plain->size());
  CHECK(checker, packed.ends_with("%%EOF\n"));
}

// What a page draws, in order: each glyph (index, stretch and corner) and
// each line (its ends), as the text of the file writes them.
using Draws = std::vector<std::string>;

Draws PdfDraws(const std::string& pdf) {
  Draws draws;
  static const std::regex kDraw(
      R"re(q (\S+) 0 0 (\S+) (-?\d+) (-?\d+) cm /G(\d+) Do Q|(-?\d+) (-?\d+) m\n(-?\d+) (-?\d+) l S)re");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), kDraw); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    draws.push_back(m[5].matched
                        ? "glyph " + m.str(5) + ' ' + m.str(1) + ' ' + m.str(2) + ' ' + m.str(3) +
                              ' ' + m.str(4)
                        : "line " + m.str(6) + ' ' + m.str(7) + ' ' + m.str(8) + ' ' + m.str(9));
  }
  return draws;
}

Draws SvgDraws(const std::vector<std::string>& pages) {
  Draws draws;
  static const std::regex kDraw(
      R"re(<use href="#g(\d+)" transform="matrix\((\S+) 0 0 (\S+) (\S+) (\S+)\)"/>|d="M(\S+) (\S+)L(\S+) (\S+)")re");
  for (const std::string& page : pages) {
    for (auto it = std::sregex_iterator(page.begin(), page.end(), kDraw);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      draws.push_back(m[1].matched
                          ? "glyph " + m.str(1) + ' ' + m.str(2) + ' ' + m.str(3) + ' ' + m.str(4) +
                                ' ' + m.str(5)
                          : "line " + m.str(6) + ' ' + m.str(7) + ' ' + m.str(8) + ' ' + m.str(9));
    }
  }
  return draws;
}

void CheckSvgPagesDrawThePdfsSheets(Checker& checker) {
  // The browser's preview pages: every glyph and line of the PDF's pages,
  // in the same order at the same places, drawn by a second run of the same
  // set after the PDF's, as the browser page does. A set of 13 problems
  // reshuffles every 12 cells, so the runs' walks turn many times.
  for (const char* rowName : {"int-mixed", "frac-addsub", "dec-muldiv"}) {
    Workbench bench;
    const GeneratorRow& row = *FindGeneratorRow(rowName);
    const PressRequest request{
        row.id, {.sheets = kPdfSheets, .perSheet = 20, .answers = true}, kPdfSeed};
    bench.generate(request);
    PdfTarget pdf = MemoryPdf(bench, PdfTarget::Streams::Plain);
    CHECK(checker, bench.print(request, pdf).result == PrintResult::Printed);
    SvgPagesTarget svg(kA4Points, bench.glyphs(), std::int64_t{1} << 30);
    CHECK(checker, bench.print(request, svg).result == PrintResult::Printed);
    CHECK_EQUAL(checker, svg.pages().size(), std::size_t{kPdfSheets}, rowName);
    const Draws fromPdf = PdfDraws(BytesOf(pdf));
    CHECK(checker, fromPdf.size() > 100);
    CHECK_EQUAL(checker, SvgDraws(svg.pages()) == fromPdf, true, rowName);
  }
}

void CheckPrintingLeavesTheSet(Checker& checker) {
  // A run that reshuffles many times leaves the table, its counters and the
  // random source as the generator left them: the next run is the same.
  Workbench bench;
  const PressRequest request{
      RowId::IntegerMulDiv, {.sheets = 30, .perSheet = 30, .maxInteger = 30}, 9};
  bench.generate(request);
  const std::string set = bench.setAsCsv();
  const std::int32_t rowCount = bench.store().rowCount;
  const std::uint64_t draws = bench.random().drawCount();
  CHECK(checker, bench.problemCount() > 0 && bench.problemCount() < 30 * 30);
  std::string first;
  for (int run = 0; run < 2; ++run) {
    PdfTarget pdf = MemoryPdf(bench, PdfTarget::Streams::Plain);
    CHECK(checker, bench.print(request, pdf).result == PrintResult::Printed);
    const std::string bytes = BytesOf(pdf);
    if (run == 0) {
      first = bytes;
    } else {
      CHECK_EQUAL(checker, bytes == first, true, "the second run");
    }
    CHECK_EQUAL(checker, bench.setAsCsv() == set, true, "the set");
    CHECK_EQUAL(checker, bench.store().rowCount, rowCount, "rowCount");
    CHECK_EQUAL(checker, bench.random().drawCount(), draws, "draws");
  }
}

void CheckFoldedProduct(Checker& checker) {
  // The 64-bit product of the random source against the one it replaces in
  // WebAssembly, over awkward values and a long run of the source's own.
  const std::array<std::uint64_t, 6> edges{
      0, 1, 0xFFFFFFFFULL, 0x100000000ULL, 0xFFFFFFFFFFFFFFFFULL, 0x8000000000000000ULL};
  for (const std::uint64_t a : edges) {
    for (const std::uint64_t b : edges) {
      CHECK_EQUAL(checker, FoldedProductFrom32(a, b), FoldedProduct(a, b), "edge product");
    }
  }
  std::uint64_t state = 12345;
  int differing = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    state += 0xA0761D6478BD642FULL;
    const std::uint64_t b = state ^ 0xE7037ED1A0B428DBULL;
    differing += FoldedProductFrom32(state, b) == FoldedProduct(state, b) ? 0 : 1;
  }
  CHECK_EQUAL(checker, differing, 0, "products that differ");
  // A known value: (2^64 - 1)^2 = 2^128 - 2^65 + 1, high half 2^64 - 2, low half 1.
  CHECK_EQUAL(checker, FoldedProductFrom32(0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL),
              0xFFFFFFFFFFFFFFFEULL ^ 1ULL, "(2^64 - 1)^2");
}

int PrintTables() {
  Workbench bench;
  std::printf("inline constexpr ExpectedSet kExpectedSets[] = {\n");
  for (const GeneratorRow& row : kGeneratorRows) {
    for (const std::uint64_t seed : kSeeds) {
      for (const NamedSettings& s : kSettingsCases) {
        const SetOutcome got = MakeSet(bench, row, seed, s.settings);
        std::printf("    {\"%.*s\", %" PRIu64 "ULL, \"%.*s\", %" PRId32 ", 0x%016" PRIX64 "ULL},\n",
                    static_cast<int>(row.name.size()), row.name.data(), seed,
                    static_cast<int>(s.name.size()), s.name.data(), got.problems, got.checksum);
      }
    }
  }
  std::printf("};\n\ninline constexpr ExpectedPdf kExpectedPdfs[] = {\n");
  for (const PdfCase& c : PdfCases()) {
    const std::optional<std::string> pdf = MakePdf(bench, c);
    if (!pdf) {
      std::fprintf(stderr, "%s: no PDF\n", PdfName(c).c_str());
      return 1;
    }
    std::printf("    {\"%.*s\", %d, %s, %d, %zu, 0x%016" PRIX64 "ULL},\n",
                static_cast<int>(c.row->name.size()), c.row->name.data(), c.perSheet,
                c.answers ? "true" : "false", c.sheets, pdf->size(), Checksum(*pdf));
  }
  std::printf("};\n");
  return 0;
}

int WritePlain(const std::string& folder) {
  Workbench bench;
  for (const PdfCase& c : PdfCases()) {
    if (c.sheets != kPdfSheets) {
      continue;
    }
    const std::optional<std::string> pdf = MakePdf(bench, c);
    const std::string path = folder + '/' + PdfName(c) + ".pdf";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written =
        pdf && file != nullptr && std::fwrite(pdf->data(), 1, pdf->size(), file) == pdf->size();
    if ((file != nullptr && std::fclose(file) != 0) || !written) {
      std::fprintf(stderr, "%s: could not be written\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

constexpr std::array<check::NamedCheck, 7> kChecks{{
    {"sets", &CheckSets},
    {"svg_pages_draw_the_pdfs_sheets", &CheckSvgPagesDrawThePdfsSheets},
    {"printing_leaves_the_set", &CheckPrintingLeavesTheSet},
    {"sets_repeat", &CheckSetsRepeat},
    {"pdfs", &CheckPdfs},
    {"compressed_pdf", &CheckCompressedPdf},
    {"folded_product", &CheckFoldedProduct},
}};

}  // namespace
}  // namespace torimoa

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--print-tables") {
    return torimoa::PrintTables();
  }
  if (first == "--write-plain" && argc == 3) {
    return torimoa::WritePlain(argv[2]);
  }
  return torimoa::check::RunChecks(torimoa::kChecks, first);
}
