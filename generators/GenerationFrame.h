#pragma once

#include <cstdint>
#include <functional>

#include "ProblemTable.h"
#include "RandomSource.h"
#include "SetBuilder.h"
#include "Settings.h"
#include "StatusMark.h"

namespace torimoa {

// Attempts per generation (the integer mixed generator makes two phases).
inline constexpr int kAttempts = 4000;

// Which print run a generator hands its set to.
enum class PrinterKind {
  IntegerFraction,  // Button1Click
  Decimal,          // Button8Click
};

// The generator's last step. The window wires it to the real print runs; the
// command line's generate word passes one that does nothing.
using PrintHandoff = std::function<void(PrinterKind)>;

// What a generation works on.
struct GenerationContext {
  ProblemStore& store;
  RandomSource& random;
  StatusMarkSink& mark;
};

// The frame's opening: clear the table (which erases the mark), show the
// yellow mark, reseed, RowCount := 0.
void BeginGeneration(GenerationContext& ctx);

// ProblemCount := RowCount.
void EndGeneration(GenerationContext& ctx);

}  // namespace torimoa

namespace torimoa {

// The whole frame for a generator of one kind of attempt:
// attempt(SetBuilder&, RandomSource&) is called kAttempts times.
template <typename Attempt>
void RunGeneration(GenerationContext& ctx, PrinterKind printer, const PrintHandoff& print,
                   Attempt attempt) {
  BeginGeneration(ctx);
  {
    SetBuilder set(ctx.store);
    for (int i = 0; i < kAttempts; ++i) {
      attempt(set, ctx.random);
    }
  }
  EndGeneration(ctx);
  print(printer);
}

}  // namespace torimoa
