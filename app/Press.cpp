#include "Press.h"

namespace torimoa {

PrintOutcome Press(const GeneratorRow& row, const Settings& settings, PressContext& ctx) {
  PrintOutcome outcome;
  GenerationContext generation{ctx.store, ctx.random, ctx.mark};
  PrintRunContext run{ctx.store,  ctx.random,         ctx.mark,
                      ctx.target, ctx.fillGlyphTable, ctx.sheetDone};
  row.generate(settings, generation, [&](PrinterKind kind) {
    outcome =
        kind == PrinterKind::Decimal ? Button8Click(settings, run) : Button1Click(settings, run);
  });
  return outcome;
}

}  // namespace torimoa
