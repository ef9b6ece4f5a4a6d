/*
 * Frames one generation: BeginGeneration empties the table and zeroes rowCount before any attempt,
 * and EndGeneration copies the final rowCount into problemCount afterwards.
 */
#include "GenerationFrame.h"

namespace torimoa {

void BeginGeneration(TableContext& ctx) {
  ClearSet(ctx.store, ctx.mark);
  ctx.mark.setStatusMark(StatusMark::Generating);
  ctx.random.reseed();
  ctx.store.rowCount = 0;
}

void EndGeneration(TableContext& ctx) {
  ctx.store.problemCount = ctx.store.rowCount;
}

}  // namespace torimoa
