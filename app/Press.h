#pragma once

// The road of one press, shared by the window and the print word: the row's
// generator makes the set and hands it to the print run of its kind, which
// draws the sheets onto the target.

#include "GeneratorRows.h"
#include "PrintRun.h"

namespace torimoa {

struct PressContext {
  ProblemStore& store;
  RandomSource& random;
  StatusMarkSink& mark;
  PrintTarget& target;
  std::function<void()> fillGlyphTable;                       // Button2Click
  std::function<void(std::int64_t, std::int64_t)> sheetDone;  // may be empty
};

// Generates with the row's generator and prints through Button1Click or
// Button8Click; returns what the print run reported.
PrintOutcome Press(const GeneratorRow& row, const Settings& settings, PressContext& ctx);

}  // namespace torimoa
