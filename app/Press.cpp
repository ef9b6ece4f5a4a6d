/*
 * Generates the set into ctx.table first, then hands it to PrintSet.
 */
#include "Press.h"

namespace torimoa {

PrintOutcome Press(const GeneratorRow& row, const Settings& settings, PrintRunContext& ctx) {
  row.generate(settings, ctx.table);
  return PrintSet(row.kind, settings, ctx);
}

}  // namespace torimoa
