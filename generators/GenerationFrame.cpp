/*
 * Brackets a generation: the opening clears the table and resets the counts, and the closing
 * publishes RowCount as ProblemCount.
 */
#include "GenerationFrame.h"

namespace torimoa {

void BeginGeneration(TableContext& ctx) {
  Button4Click(ctx.store, ctx.mark);
  ctx.mark.setStatusMark(StatusMark::Generating);
  ctx.random.reseed();
  ctx.store.RowCount = 0;
}

void EndGeneration(TableContext& ctx) {
  ctx.store.ProblemCount = ctx.store.RowCount;
}

}  // namespace torimoa
