#include "PrintRun.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "AnswerDrawing.h"
#include "AnswerKey.h"
#include "DecimalDrawing.h"
#include "PageGeometry.h"
#include "ProblemLine.h"
#include "SetSnapshot.h"
#include "SheetHeader.h"

namespace torimoa {
namespace {

// What differs between integer/fraction sheets and decimal sheets.
struct CellDrawing {
  void (*problem)(SheetCanvas&, const PageGeometry&, std::int32_t column, std::int32_t row,
                  const ProblemRow&);
  void (*answer)(SheetCanvas&, const PageGeometry&, std::int32_t column, std::int32_t row,
                 const ProblemRow&);
};

constexpr CellDrawing kIntegerFractionCells{
    &DrawProblemLine,
    &DrawAnswer,
};

constexpr CellDrawing kDecimalCells{
    [](SheetCanvas& c, const PageGeometry& g, std::int32_t column, std::int32_t row,
       const ProblemRow& r) { DrawDecimalLine(c, g, r, column, row); },
    [](SheetCanvas& c, const PageGeometry& g, std::int32_t column, std::int32_t row,
       const ProblemRow& r) {
      DrawAnswerNumber(c, g, column, row);
      DrawDecimalAnswer(c, g, r, column, row);
    },
};

// The row for the next cell. Arriving at problemCount reshuffles the set and
// starts again at row 1, so the cursor never leaves rows 1 .. problemCount
// (and never the table, whatever the counters hold).
const ProblemRow& NextRow(ProblemStore& store, RandomSource& random) {
  const std::int32_t wrap = std::min(store.problemCount, kTableRows);
  ++store.rowCount;
  if (store.rowCount >= wrap || store.rowCount < 1) {
    ReshuffleSet(store, random);
    store.rowCount = 1;
  }
  return store.table.row(store.rowCount);
}

// The answer key's walk through the set: the rows the sheets met, cell for
// cell. Sheets that never reached the end of the set left the table as they
// found it, so the key reads the same rows again with a cursor of its own;
// sheets that reshuffled it are followed on a copy of the set as it stood
// before the first sheet. Either way the set is left as the sheets left it.
class SecondWalk {
 public:
  SecondWalk(const ProblemStore& store, const RandomSource& random, std::int64_t cells)
      : store_(store) {
    if (cells >= std::min(store.problemCount, kTableRows)) {
      start_.emplace(store, random);
    }
  }

  // After the sheets: the key's first cell is the sheets' first.
  void begin() {
    if (start_) {
      copy_ = std::make_unique<ProblemStore>();
      start_->restore(*copy_, random_);
    }
    cursor_ = 0;
  }

  const ProblemRow& next() {
    if (copy_) {
      return NextRow(*copy_, random_);
    }
    return store_.table.row(++cursor_);
  }

 private:
  const ProblemStore& store_;
  std::optional<SetSnapshot> start_;
  std::unique_ptr<ProblemStore> copy_;
  RandomSource random_;
  std::int32_t cursor_ = 0;
};

// How far a run has come: pages of the pupils' sheets, then of the key.
struct RunCount {
  std::int64_t sheets = 0;     // asked for
  std::int64_t keyPages = 0;   // the key's pages, 0 without the key
  std::int64_t pagesDone = 0;  // handed over, sheets first
  std::int64_t total() const { return sheets + keyPages; }
  std::int64_t sheetsDone() const { return std::min(pagesDone, sheets); }
  std::int64_t keyPagesDone() const { return pagesDone - sheetsDone(); }
};

PrintOutcome Outcome(PrintResult result, const RunCount& count, PrintRunContext& ctx) {
  PrintOutcome outcome{result, count.sheetsDone(), ctx.target.name(), {}};
  outcome.keyPages = count.keyPages;
  outcome.keyPagesPrinted = count.keyPagesDone();
  return outcome;
}

PrintOutcome Failed(PrintRunContext& ctx, const RunCount& count, TargetStatus status) {
  ctx.target.abandon();
  ctx.table.mark.setStatusMark(StatusMark::Idle);
  const PrintResult result = status.trouble == TargetTrouble::Declined && count.pagesDone == 0
                                 ? PrintResult::Declined
                                 : PrintResult::PrinterFailed;
  PrintOutcome outcome = Outcome(result, count, ctx);
  outcome.reason = std::move(status.reason);
  outcome.trouble = status.trouble;
  return outcome;
}

// Draws one page, the next of the run, through `draw`; then asks the
// progress whether to go on. An outcome when the run ends here.
template <typename DrawPage>
std::optional<PrintOutcome> Page(PrintRunContext& ctx, RunCount& count, DrawPage draw) {
  const std::int64_t page = count.pagesDone + 1;
  if (TargetStatus status = ctx.target.beginSheet(page, count.total()); !status.ok()) {
    return Failed(ctx, count, std::move(status));
  }
  draw(ctx.target.canvas());
  if (TargetStatus status = ctx.target.endSheet(); !status.ok()) {
    return Failed(ctx, count, std::move(status));
  }
  count.pagesDone = page;
  if (ctx.progress != nullptr && !ctx.progress->sheetDone(page, count.total()) &&
      page < count.total()) {
    // What is not finished (a file of several sheets) is not kept.
    ctx.target.abandon();
    ctx.table.mark.setStatusMark(StatusMark::Idle);
    PrintOutcome outcome = Outcome(PrintResult::Stopped, count, ctx);
    outcome.notice = ctx.target.notice();
    return outcome;
  }
  return std::nullopt;
}

PrintOutcome Run(const Settings& settings, PrintRunContext& ctx, const CellDrawing& cells) {
  StatusMarkSink& mark = ctx.table.mark;
  ProblemStore& store = ctx.table.store;
  mark.setStatusMark(StatusMark::Printing);
  RunCount count{settings.sheets};
  if (count.sheets > 0 && store.problemCount <= 0) {
    // Sheets of nothing but circled numbers would be a failure dressed up as
    // success: print nothing and say why.
    mark.setStatusMark(StatusMark::Idle);
    return {PrintResult::EmptySet, 0, ctx.target.name(), {}};
  }
  store.rowCount = 0;
  if (count.sheets <= 0) {
    mark.setStatusMark(StatusMark::Idle);
    return {PrintResult::NoSheets, 0, ctx.target.name(), {}};
  }

  if (TargetStatus status = ctx.target.prepare(); !status.ok()) {
    return Failed(ctx, count, std::move(status));
  }
  const PageSize page = ctx.target.pageSize();
  if (!IsUsablePage(page)) {
    return Failed(ctx, count,
                  {"the printer reports a page of " + std::to_string(page.width) + " x " +
                       std::to_string(page.height) + " device pixels, which cannot hold a sheet",
                   TargetTrouble::Other});
  }
  const PageGeometry g = ComputePageGeometry(page, settings.perSheet, settings.answers);
  std::optional<AnswerKeyLayout> key;
  if (settings.answerKey) {
    key = ComputeAnswerKeyLayout(page, settings.perSheet);
    count.keyPages = AnswerKeyPageCount(*key, count.sheets);
  }
  std::optional<SecondWalk> again;
  if (key) {
    const std::int64_t cellsPerSheet = std::int64_t{g.ColumnCount} * g.RowsPerColumn;
    again.emplace(store, ctx.table.random, count.sheets * cellsPerSheet);
  }
  if (ctx.progress != nullptr) {
    ctx.progress->sheetsBegin(count.total());
  }

  for (std::int64_t sheet = 1; sheet <= count.sheets; ++sheet) {
    const auto ended = Page(ctx, count, [&](SheetCanvas& canvas) {
      DrawNameHeader(canvas, g);
      if (key) {
        DrawSheetNumberInHeader(canvas, g, sheet);
      }
      for (std::int32_t column = 1; column <= g.ColumnCount; ++column) {
        for (std::int32_t row = 1; row <= g.RowsPerColumn; ++row) {
          const ProblemRow& r = NextRow(store, ctx.table.random);
          cells.problem(canvas, g, column, row, r);
          if (settings.answers) {
            cells.answer(canvas, g, column, row, r);
          }
        }
      }
    });
    if (ended) {
      return *ended;
    }
  }

  if (key) {
    again->begin();
    const PageGeometry& band = key->band;
    std::int64_t sheet = 0;
    for (std::int64_t keyPage = 1; keyPage <= count.keyPages; ++keyPage) {
      const auto ended = Page(ctx, count, [&](SheetCanvas& canvas) {
        for (std::int32_t slot = 0; slot < key->blocksPerPage && sheet < count.sheets; ++slot) {
          ++sheet;
          DrawKeyBlockNumber(canvas, *key, slot, sheet);
          ShiftedCanvas block(canvas, KeyBandTop(*key, slot) - key->bandTop);
          for (std::int32_t column = 1; column <= band.ColumnCount; ++column) {
            for (std::int32_t row = 1; row <= band.RowsPerColumn; ++row) {
              cells.answer(block, band, column, row, again->next());
            }
          }
        }
      });
      if (ended) {
        return *ended;
      }
    }
  }
  mark.setStatusMark(StatusMark::Idle);
  PrintOutcome outcome = Outcome(PrintResult::Printed, count, ctx);
  outcome.notice = ctx.target.notice();
  return outcome;
}

}  // namespace

PrintOutcome PrintSet(NumberKind kind, const Settings& settings, PrintRunContext& ctx) {
  return Run(settings, ctx, kind == NumberKind::Decimal ? kDecimalCells : kIntegerFractionCells);
}

}  // namespace torimoa
