#include "PrintRun.h"

#include <algorithm>

#include "AnswerDrawing.h"
#include "DecimalDrawing.h"
#include "PageGeometry.h"
#include "ProblemLine.h"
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

PrintOutcome Failed(PrintRunContext& ctx, std::int64_t printed, TargetStatus status) {
  ctx.target.abandon();
  ctx.table.mark.setStatusMark(StatusMark::Idle);
  const PrintResult result = status.trouble == TargetTrouble::Declined && printed == 0
                                 ? PrintResult::Declined
                                 : PrintResult::PrinterFailed;
  return {result, printed, ctx.target.name(), std::move(status.reason), status.trouble};
}

PrintOutcome Run(const Settings& settings, PrintRunContext& ctx, const CellDrawing& cells) {
  StatusMarkSink& mark = ctx.table.mark;
  ProblemStore& store = ctx.table.store;
  mark.setStatusMark(StatusMark::Printing);
  const std::int64_t sheets = settings.sheets;
  if (sheets > 0 && store.problemCount <= 0) {
    // Sheets of nothing but circled numbers would be a failure dressed up as
    // success: print nothing and say why.
    mark.setStatusMark(StatusMark::Idle);
    return {PrintResult::EmptySet, 0, ctx.target.name(), {}};
  }
  store.rowCount = 0;
  if (sheets <= 0) {
    mark.setStatusMark(StatusMark::Idle);
    return {PrintResult::NoSheets, 0, ctx.target.name(), {}};
  }

  if (TargetStatus status = ctx.target.prepare(); !status.ok()) {
    return Failed(ctx, 0, std::move(status));
  }
  const PageSize page = ctx.target.pageSize();
  if (!IsUsablePage(page)) {
    return Failed(ctx, 0,
                  {"the printer reports a page of " + std::to_string(page.width) + " x " +
                       std::to_string(page.height) + " device pixels, which cannot hold a sheet",
                   TargetTrouble::Other});
  }
  const PageGeometry g = ComputePageGeometry(page, settings.perSheet, settings.answers);
  if (ctx.progress != nullptr) {
    ctx.progress->sheetsBegin(sheets);
  }

  for (std::int64_t sheet = 1; sheet <= sheets; ++sheet) {
    if (TargetStatus status = ctx.target.beginSheet(sheet, sheets); !status.ok()) {
      return Failed(ctx, sheet - 1, std::move(status));
    }
    SheetCanvas& canvas = ctx.target.canvas();
    DrawNameHeader(canvas, g);
    for (std::int32_t column = 1; column <= g.ColumnCount; ++column) {
      for (std::int32_t row = 1; row <= g.RowsPerColumn; ++row) {
        const ProblemRow& r = NextRow(store, ctx.table.random);
        cells.problem(canvas, g, column, row, r);
        if (settings.answers) {
          cells.answer(canvas, g, column, row, r);
        }
      }
    }
    if (TargetStatus status = ctx.target.endSheet(); !status.ok()) {
      return Failed(ctx, sheet - 1, std::move(status));
    }
    if (ctx.progress != nullptr && !ctx.progress->sheetDone(sheet, sheets) && sheet < sheets) {
      // What is not finished (a file of several sheets) is not kept.
      ctx.target.abandon();
      mark.setStatusMark(StatusMark::Idle);
      return {PrintResult::Stopped, sheet, ctx.target.name(), {}, {}, ctx.target.notice()};
    }
  }
  mark.setStatusMark(StatusMark::Idle);
  return {PrintResult::Printed, sheets, ctx.target.name(), {}, {}, ctx.target.notice()};
}

}  // namespace

PrintOutcome PrintSet(NumberKind kind, const Settings& settings, PrintRunContext& ctx) {
  return Run(settings, ctx, kind == NumberKind::Decimal ? kDecimalCells : kIntegerFractionCells);
}

}  // namespace torimoa
