#pragma once

#include <cstdint>

#include "ProblemTable.h"
#include "RandomSource.h"
#include "SetBuilder.h"
#include "Settings.h"
#include "StatusMark.h"

namespace torimoa {

// Attempts per generation (the integer mixed generator makes two phases).
inline constexpr int kAttempts = 4000;

// The frame's opening: clear the table (which erases the mark), show the
// yellow mark, reseed, rowCount := 0.
void BeginGeneration(TableContext& ctx);

// problemCount := rowCount.
void EndGeneration(TableContext& ctx);

// The whole frame for a generator of one kind of attempt:
// attempt(SetBuilder&, RandomSource&) is called kAttempts times.
template <typename Attempt>
void RunGeneration(TableContext& ctx, Attempt attempt) {
  BeginGeneration(ctx);
  {
    SetBuilder set(ctx.store);
    for (int i = 0; i < kAttempts; ++i) {
      attempt(set, ctx.random);
    }
  }
  EndGeneration(ctx);
}

}  // namespace torimoa
