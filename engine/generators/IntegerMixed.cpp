// Integer mixed: about half the rows the run will print from each group, then
// shuffled together. The only generator that sizes its set by the request.

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

void GenerateIntegerMixed(const Settings& settings, TableContext& ctx) {
  BeginGeneration(ctx);
  // Problem cells the run will fill; 64 bits, since both settings are unbounded.
  const std::int64_t needed = static_cast<std::int64_t>(settings.perSheet) * settings.sheets;
  SetBuilder set(ctx.store);
  for (int i = 0; i < kAttempts; ++i) {
    IntegerAddSubAttempt(set, ctx.random, settings.maxInteger, settings.addSubDigits,
                         needed / 2 + 1);
  }
  for (int i = 0; i < kAttempts; ++i) {
    IntegerMulDivAttempt(set, ctx.random, settings.maxInteger, needed + 1);
  }
  EndGeneration(ctx);
  // The two groups were stored one after the other; interleave them.
  ReshuffleSet(ctx.store, ctx.random);
}

}  // namespace torimoa
