#include "GenerationFrame.h"

namespace torimoa {

void BeginGeneration(GenerationContext& ctx) {
  Button4Click(ctx.store, ctx.mark);
  ctx.mark.setStatusMark(StatusMark::Generating);
  ctx.random.reseed();
  ctx.store.RowCount = 0;
}

void EndGeneration(GenerationContext& ctx) {
  ctx.store.ProblemCount = ctx.store.RowCount;
}

}  // namespace torimoa
