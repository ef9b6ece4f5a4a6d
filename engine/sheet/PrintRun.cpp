/*
 * Prints one run. Run checks the sheet count and the store, names and prepares the target, reads
 * its page size and lays out the sheet and, if asked for, the answer key. It then hands over every
 * pupil sheet and after them every key page through Page. Page wraps each page in beginSheet, the
 * drawing and endSheet, then consults the progress; any failure or stop becomes an outcome through
 * Failed or Outcome. RunCount is the state they share: pagesDone runs on from the sheets into the
 * key pages, and outcomes split it back into the two.
 */
#include "PrintRun.h"

#include <algorithm>
#include <optional>

#include "AnswerDrawing.h"
#include "AnswerKey.h"
#include "DecimalDrawing.h"
#include "PageGeometry.h"
#include "ProblemLine.h"
#include "SetWalk.h"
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

// The decimal functions take the row before column and row, so captureless lambdas reorder the
// arguments; they convert to plain function pointers, which keeps the table constexpr.
constexpr CellDrawing kDecimalCells{
    [](SheetCanvas& c, const PageGeometry& g, std::int32_t column, std::int32_t row,
       const ProblemRow& r) { DrawDecimalLine(c, g, r, column, row); },
    [](SheetCanvas& c, const PageGeometry& g, std::int32_t column, std::int32_t row,
       const ProblemRow& r) {
      // DrawDecimalAnswer leaves out the circled number, so it is drawn here first, even for a row
      // that is no problem.
      DrawAnswerNumber(c, g, column, row);
      DrawDecimalAnswer(c, g, r, column, row);
    },
};

// How far a run has come: pages of the pupils' sheets, then of the key.
struct RunCount {
  std::int64_t sheets = 0;     // asked for
  std::int64_t keyPages = 0;   // the key's pages, 0 without the key
  std::int64_t pagesDone = 0;  // handed over, sheets first
  std::int64_t total() const { return sheets + keyPages; }
  // Example: 3 sheets, 2 key pages, pagesDone 4 gives sheetsDone 3 and keyPagesDone 1.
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
  ctx.mark.setStatusMark(StatusMark::Idle);
  // A refusal counts as Declined only before any page was handed over; once pages have gone out it
  // is reported as a printer failure. The target is abandoned before that, so partial output is
  // dropped.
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
  // Page numbers are counted from 1 across the whole run, so the key's pages continue after the
  // sheets.
  const std::int64_t page = count.pagesDone + 1;
  if (TargetStatus status = ctx.target.beginSheet(page, count.total()); !status.ok()) {
    return Failed(ctx, count, std::move(status));
  }
  draw(ctx.target.canvas());
  if (TargetStatus status = ctx.target.endSheet(); !status.ok()) {
    return Failed(ctx, count, std::move(status));
  }
  count.pagesDone = page;
  // A request to stop after the last page is ignored (page < total), and the run then ends as
  // Printed with everything kept.
  if (ctx.progress != nullptr && !ctx.progress->sheetDone(page, count.total()) &&
      page < count.total()) {
    // What is not finished (a file of several sheets) is not kept.
    ctx.target.abandon();
    ctx.mark.setStatusMark(StatusMark::Idle);
    PrintOutcome outcome = Outcome(PrintResult::Stopped, count, ctx);
    outcome.notice = ctx.target.notice();
    return outcome;
  }
  return std::nullopt;
}

PrintOutcome Run(const Settings& settings, PrintRunContext& ctx, const CellDrawing& cells,
                 std::int32_t cellGlyphs) {
  StatusMarkSink& mark = ctx.mark;
  const ProblemStore& store = ctx.store;
  mark.setStatusMark(StatusMark::Printing);
  RunCount count{settings.sheets};
  // An empty store is checked before a zero count, and both return before the target is named or
  // prepared.
  if (count.sheets > 0 && store.problemCount <= 0) {
    // Sheets of nothing but circled numbers would be a failure dressed up as
    // success: print nothing and say why.
    mark.setStatusMark(StatusMark::Idle);
    return {PrintResult::EmptySet, 0, ctx.target.name(), {}};
  }
  if (count.sheets <= 0) {
    mark.setStatusMark(StatusMark::Idle);
    return {PrintResult::NoSheets, 0, ctx.target.name(), {}};
  }

  // The run is named before prepare, and the page size is read only after prepare has succeeded.
  ctx.target.nameRun({ctx.runTitle, count.sheets});
  if (TargetStatus status = ctx.target.prepare(); !status.ok()) {
    return Failed(ctx, count, std::move(status));
  }
  const PageSize page = ctx.target.pageSize();
  // Within these bounds none of the geometry below overflows 32 bits.
  if (!IsUsablePage(page)) {
    return Failed(ctx, count,
                  {"the printer reports a page of " + std::to_string(page.width) + " x " +
                       std::to_string(page.height) + " device pixels, which cannot hold a sheet",
                   TargetTrouble::Other});
  }
  const PageGeometry g = ComputePageGeometry(page, settings.perSheet, settings.answers, cellGlyphs);
  std::optional<AnswerKeyLayout> key;
  if (settings.answerKey) {
    // The key is laid out with the default kCellGlyphs, whatever cellGlyphs the sheets use. The
    // key pages are counted before sheetsBegin, so the progress total covers them too.
    key = ComputeAnswerKeyLayout(page, settings.perSheet);
    count.keyPages = AnswerKeyPageCount(*key, count.sheets);
  }
  SetWalk walk(store, ctx.random);
  if (ctx.progress != nullptr) {
    ctx.progress->sheetsBegin(count.total());
  }

  for (std::int64_t sheet = 1; sheet <= count.sheets; ++sheet) {
    const auto ended = Page(ctx, count, [&](SheetCanvas& canvas) {
      DrawNameHeader(canvas, g);
      if (key) {
        DrawSheetNumberInHeader(canvas, g, sheet);
      }
      for (std::int32_t column = 1; column <= g.columnCount; ++column) {
        for (std::int32_t row = 1; row <= g.rowsPerColumn; ++row) {
          // Cells take the walk's rows down each column, then across, rowsPerColumn × columnCount
          // per sheet.
          const ProblemRow& r = walk.next();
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
    // The key's first cell is the sheets' first: the same walk again.
    SetWalk again(store, ctx.random);
    const PageGeometry& band = key->band;
    std::int64_t sheet = 0;
    for (std::int64_t keyPage = 1; keyPage <= count.keyPages; ++keyPage) {
      const auto ended = Page(ctx, count, [&](SheetCanvas& canvas) {
        // `sheet` lives outside the page lambda, so it carries over from one key page to the next.
        // Example: 7 sheets at 3 blocks per page make 3 pages, the last holding a single block.
        for (std::int32_t slot = 0; slot < key->blocksPerPage && sheet < count.sheets; ++slot) {
          ++sheet;
          DrawKeyBlockNumber(canvas, *key, slot, sheet);
          // The band is drawn at sheet coordinates; moving it by (KeyBandTop − bandTop) puts its
          // lines in this block.
          ShiftedCanvas block(canvas, KeyBandTop(*key, slot) - key->bandTop);
          for (std::int32_t column = 1; column <= band.columnCount; ++column) {
            for (std::int32_t row = 1; row <= band.rowsPerColumn; ++row) {
              // The key draws answers even when the sheets had none; its band geometry always has
              // answers set.
              cells.answer(block, band, column, row, again.next());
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

PrintOutcome PrintSet(const GeneratorRow& row, const Settings& settings, PrintRunContext& ctx) {
  // The item of "4けた".
  constexpr std::int32_t kFourDigits = 2;
  const bool fourDigitLines = row.kind == NumberKind::Integer &&
                              row.group != OperationGroup::MulDiv &&
                              settings.addSubDigits >= kFourDigits;
  // Decimal sheets always get kCellGlyphs, since four-digit lines need an integer row.
  return Run(settings, ctx, row.kind == NumberKind::Decimal ? kDecimalCells : kIntegerFractionCells,
             fourDigitLines ? kFourDigitCellGlyphs : kCellGlyphs);
}

}  // namespace torimoa
