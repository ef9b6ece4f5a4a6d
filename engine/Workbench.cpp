/*
 * Carries out presses on the engine's shared state: a problem store and a random source held
 * through unique_ptr, a glyph table filled once at construction, and a status-mark sink.
 * generate() seeds the random source from the request and runs the row's generator into the store.
 * print() and preview() then draw whatever the store holds onto a target through PrintSet, so they
 * show the last generated set. PagesOfRun and PagesOfPreview count pages without drawing anything.
 */
#include "Workbench.h"

#include <algorithm>
#include <charconv>

#include "AnswerKey.h"
#include "Phrases.h"
#include "PrintRun.h"
#include "ProblemTable.h"
#include "RandomSource.h"
#include "RowGenerators.h"

namespace torimoa {

static_assert(kProblemSlots == kSlotCount);

RunPages PagesOfRun(const PressRequest& request, PageSize page) {
  // A negative sheet count counts as zero. Answer-key pages are added only when the key is asked
  // for and the page size is usable.
  const std::int64_t sheets = std::max(request.settings.sheets, 0);
  if (!request.settings.answerKey || !IsUsablePage(page)) {
    return {sheets, 0};
  }
  return {sheets,
          AnswerKeyPageCount(ComputeAnswerKeyLayout(page, request.settings.perSheet), sheets)};
}

namespace {

// The request of what a preview draws: the run's first sheets.
PressRequest FirstSheets(const PressRequest& request) {
  PressRequest first = request;
  // previewSheets 3 with 10 sheets gives 3; previewSheets 5 with 2 sheets gives 2; a negative
  // count of sheets gives 0.
  first.settings.sheets =
      std::clamp(request.previewSheets, 0, std::max(request.settings.sheets, 0));
  return first;
}

}  // namespace

RunPages PagesOfPreview(const PressRequest& request, PageSize page) {
  return PagesOfRun(FirstSheets(request), page);
}

// Binds mark_ to the workbench's own sink, which shows nothing.
Workbench::Workbench() : Workbench(noMark_) {}

Workbench::Workbench(StatusMarkSink& mark)
    : mark_(mark),
      store_(std::make_unique<ProblemStore>()),
      random_(std::make_unique<RandomSource>()) {
  FillGlyphTable(glyphs_);
}

Workbench::~Workbench() = default;

void Workbench::generate(const PressRequest& request) {
  // The seed is set before every generation, so a request carrying the same fixed seed repeats its
  // set.
  random_->setFixedSeed(request.seed);
  TableContext ctx{*store_, *random_, mark_};
  GeneratorOf(request.row)(request.settings, ctx);
}

PrintOutcome Workbench::run(const PressRequest& request, PrintTarget& target,
                            PrintProgress* progress, StatusMarkSink& mark) {
  const GeneratorRow& row = request.generatorRow();
  // progress may be null; the run's title comes from the row and the number of problems per sheet.
  PrintRunContext ctx{*store_, *random_, mark,
                      target,  progress, RunTitle(row, request.settings.perSheet)};
  return PrintSet(row, request.settings, ctx);
}

PrintOutcome Workbench::print(const PressRequest& request, PrintTarget& target,
                              PrintProgress* progress) {
  return run(request, target, progress, mark_);
}

PrintOutcome Workbench::preview(const PressRequest& request, PrintTarget& target) {
  PressRequest first = request;
  first.settings.sheets =
      std::clamp(request.previewSheets, 0, std::max(request.settings.sheets, 0));
  // The preview leaves the window's mark alone and passes no progress, so it cannot be stopped
  // between sheets.
  NoStatusMark quiet;
  return run(first, target, nullptr, quiet);
}

PrintOutcome Workbench::press(const PressRequest& request, PrintTarget& target,
                              PrintProgress* progress) {
  // Every press generates a new set before printing it.
  generate(request);
  return print(request, target, progress);
}

std::int32_t Workbench::problemCount() const {
  return store_->problemCount;
}

std::uint64_t Workbench::setNumber() const {
  return random_->lastSeed();
}

std::string Workbench::setAsCsv() const {
  std::string out;
  // Rows are numbered from 1. The count is clamped to the table's size, so a bad counter cannot
  // read past the last row.
  const std::int32_t count = std::clamp(store_->problemCount, 0, kTableRows);
  out.reserve(static_cast<std::size_t>(count) * 64);
  char buffer[16];
  for (std::int32_t n = 1; n <= count; ++n) {
    const ProblemRow& row = store_->table.row(n);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) {
        out += ',';
      }
      // to_chars writes no terminator; only the characters up to end are appended.
      const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, row[i]);
      out.append(buffer, end);
    }
    out += '\n';
  }
  return out;
}

void Workbench::clear() {
  ClearSet(*store_, mark_);
}

}  // namespace torimoa
