// The engine as the browser page's worker calls it: a small C interface over
// one Workbench, built only as WebAssembly (preset wasm). A press generates
// the row's set and writes all of its sheets as one PDF in memory, through
// the same PDF writer as `torimoa print --pdf`; the worker copies the bytes
// out and releases them.
//
// Every call runs to its end on the worker's thread; after each sheet the
// engine tells the worker how far it is (torimoa_sheet_done, a function the
// worker script provides), which passes it on to the page.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PdfMemoryTarget.h"
#include "SvgSheets.h"
#include "Workbench.h"

// Calls the worker's Module.sheetDone(done, count), if it has one.
// clang-format off
EM_JS(void, torimoa_sheet_done, (double done, double count), {
  if (Module["sheetDone"]) {
    Module["sheetDone"](done, count);
  }
});
// clang-format on

namespace torimoa {
namespace {

// The largest PDF a press may write in the browser's memory, in bytes: the
// WebAssembly memory (at most 2 GB) holds the file while it grows, and the
// page a copy of it. About 80,000 sheets; a run that would be larger stops
// with the PDF writer's reason.
constexpr std::int64_t kMostPdfBytes = 400'000'000;

// What a press left: the finished PDF, or why there is none.
struct Press {
  Workbench bench;
  std::string pdf;
  std::string reason;
  std::int32_t problems = 0;
  std::vector<std::string> pages;  // the first sheets as SVG, when asked for
  std::string glyphSvg;
};

// The most bytes of SVG pages a press keeps for the page (some 16,000
// sheets); more stops with a reason.
constexpr std::int64_t kMostSvgBytes = 400'000'000;

// A seed as --seed takes it: a whole number from 0 to 2^64 - 1; anything
// else (the empty text too) is no seed, and every set is a new one.
std::optional<std::uint64_t> SeedFrom(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (text.empty() || error != std::errc{} || end != text.end()) {
    return std::nullopt;
  }
  return value;
}

// The window's settings; the fraction limits brought within 10 to 99 as its
// fields do.
Settings SettingsFrom(int perSheet, int sheets, int maxInteger, int maxDenominator, int maxWhole,
                      bool answers, bool answerKey, int addSubPlaces, int mulDivPlaces) {
  return {.sheets = sheets,
          .perSheet = perSheet,
          .maxInteger = maxInteger,
          .maxDenominator = ClampToLimits(maxDenominator, kFractionLimits),
          .maxWhole = ClampToLimits(maxWhole, kFractionLimits),
          .answers = answers,
          .answerKey = answerKey,
          .addSubPlaces = addSubPlaces,
          .mulDivPlaces = mulDivPlaces};
}

class ReportToWorker final : public PrintProgress {
 public:
  void sheetsBegin(std::int64_t count) override {
    torimoa_sheet_done(0, static_cast<double>(count));
  }
  bool sheetDone(std::int64_t done, std::int64_t count) override {
    torimoa_sheet_done(static_cast<double>(done), static_cast<double>(count));
    return true;
  }
};

// The outcome as the worker reads it.
enum class PressResult : int {
  Printed = 0,
  NoSheets = 1,
  EmptySet = 2,
  Failed = 3,
  NoSuchRow = 4,
};

}  // namespace
}  // namespace torimoa

extern "C" {

// The engine of one worker: every other call takes what this returns.
EMSCRIPTEN_KEEPALIVE torimoa::Press* torimoa_open() {
  return std::make_unique<torimoa::Press>().release();
}

EMSCRIPTEN_KEEPALIVE void torimoa_close(torimoa::Press* press) {
  const std::unique_ptr<torimoa::Press> closed(press);
}

// Generation only, on `handle`, with the settings as torimoa_press takes
// them: the problems in the set, or -1 for a row of no such name. The first
// step of a press, for timing it against the native engine.
EMSCRIPTEN_KEEPALIVE int torimoa_generate(torimoa::Press* handle, const char* rowName, int perSheet,
                                          int sheets, int maxInteger, int maxDenominator,
                                          int maxWhole, int addSubPlaces, int mulDivPlaces,
                                          const char* seed) {
  using namespace torimoa;
  const GeneratorRow* row = FindGeneratorRow(rowName);
  if (row == nullptr) {
    return -1;
  }
  handle->bench.setFixedSeed(SeedFrom(seed));
  handle->bench.generate(*row, SettingsFrom(perSheet, sheets, maxInteger, maxDenominator, maxWhole,
                                            false, false, addSubPlaces, mulDivPlaces));
  return handle->bench.store().problemCount;
}

// One press on `handle` of row `rowName` (as the command line names it) with the
// window's settings (`answerKey`: numbered sheets, then the answer key's
// pages); `seed` is a whole number from 0 to 2^64 - 1 as --seed
// takes it, or empty for a new set every time. The first `svgSheets` sheets
// of a press that printed are also drawn as SVG pages: the same sheets, drawn
// again from the same point of the set. Returns a PressResult.
EMSCRIPTEN_KEEPALIVE int torimoa_press(torimoa::Press* handle, const char* rowName, int perSheet,
                                       int sheets, int maxInteger, int maxDenominator, int maxWhole,
                                       int answers, int answerKey, int addSubPlaces,
                                       int mulDivPlaces, const char* seed, int svgSheets) {
  using namespace torimoa;
  Press& press = *handle;
  press.pdf.clear();
  press.pdf.shrink_to_fit();
  press.pages.clear();
  press.pages.shrink_to_fit();
  press.reason.clear();
  const GeneratorRow* row = FindGeneratorRow(rowName);
  if (row == nullptr) {
    return static_cast<int>(PressResult::NoSuchRow);
  }
  press.bench.setFixedSeed(SeedFrom(seed));
  const Settings settings = SettingsFrom(perSheet, sheets, maxInteger, maxDenominator, maxWhole,
                                         answers != 0, answerKey != 0, addSubPlaces, mulDivPlaces);
  PdfMemoryTarget target(kA4Points, press.bench.glyphs(), PdfMemoryTarget::Streams::Compressed,
                         kMostPdfBytes);
  ReportToWorker progress;
  press.bench.generate(*row, settings);
  press.problems = press.bench.store().problemCount;
  const SetSnapshot start = press.bench.snapshot();
  PrintOutcome outcome = press.bench.print(row->kind, settings, target, &progress);
  if (outcome.result == PrintResult::Printed && svgSheets > 0) {
    press.bench.restore(start);
    Settings first = settings;
    first.sheets = std::min(settings.sheets, svgSheets);
    SvgPagesTarget pages(kA4Points, press.bench.glyphs(), kMostSvgBytes);
    outcome = press.bench.printQuietly(row->kind, first, pages);
    press.pages = pages.pages();
  }
  switch (outcome.result) {
    case PrintResult::Printed:
      press.pdf = target.takeBytes();
      return static_cast<int>(PressResult::Printed);
    case PrintResult::NoSheets:
      return static_cast<int>(PressResult::NoSheets);
    case PrintResult::EmptySet:
      return static_cast<int>(PressResult::EmptySet);
    case PrintResult::PrinterFailed:
    case PrintResult::Stopped:
    case PrintResult::Declined:
      break;
  }
  press.reason = outcome.reason;
  return static_cast<int>(PressResult::Failed);
}

// The PDF of the last press that printed, and its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* torimoa_pdf_bytes(const torimoa::Press* press) {
  return press->pdf.data();
}
EMSCRIPTEN_KEEPALIVE double torimoa_pdf_size(const torimoa::Press* press) {
  return static_cast<double>(press->pdf.size());
}

// The SVG pages of the last press that printed: how many, and page i.
EMSCRIPTEN_KEEPALIVE int torimoa_page_count(const torimoa::Press* press) {
  return static_cast<int>(press->pages.size());
}
EMSCRIPTEN_KEEPALIVE const char* torimoa_page(const torimoa::Press* press, int i) {
  return i >= 0 && i < static_cast<int>(press->pages.size())
             ? press->pages[static_cast<std::size_t>(i)].c_str()
             : "";
}

// Gives the PDF's and the pages' memory back once the worker has copied them.
EMSCRIPTEN_KEEPALIVE void torimoa_release_pdf(torimoa::Press* press) {
  press->pdf.clear();
  press->pdf.shrink_to_fit();
  press->pages.clear();
  press->pages.shrink_to_fit();
}

// Why the last press failed, in English (the window shows it in brackets).
EMSCRIPTEN_KEEPALIVE const char* torimoa_failure_reason(const torimoa::Press* press) {
  return press->reason.c_str();
}

// Glyph k of the table as an SVG document in its picture's frame, its
// strokes in currentColor with round ends, each pen `penScale` times its
// width; empty for an empty entry.
EMSCRIPTEN_KEEPALIVE const char* torimoa_glyph_svg(torimoa::Press* press, int k, double penScale) {
  const torimoa::GlyphPicture* picture = torimoa::GlyphEntry(press->bench.glyphs(), k);
  press->glyphSvg = picture != nullptr ? torimoa::GlyphSvg(*picture, penScale) : std::string();
  return press->glyphSvg.c_str();
}

// Problems in the last press's set.
EMSCRIPTEN_KEEPALIVE int torimoa_problem_count(const torimoa::Press* press) {
  return press->problems;
}

}  // extern "C"
