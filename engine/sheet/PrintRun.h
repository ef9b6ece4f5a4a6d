#pragma once

// The print run: one frame for every set, with the cells of integer and
// fraction sheets or those of decimal sheets. It reads the set through walks
// of its own (SetWalk) and leaves the set, its counters and the random
// source as it found them.

#include <string>

#include "GeneratorRows.h"
#include "PrintOutcome.h"
#include "PrintTarget.h"
#include "ProblemTable.h"
#include "Settings.h"
#include "StatusMark.h"

namespace torimoa {

// What a run reads and where it draws. An aggregate of references, always
// made whole.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
struct PrintRunContext {
  const ProblemStore& store;
  const RandomSource& random;  // the walks' reshuffles draw from copies of it
  StatusMarkSink& mark;
  PrintTarget& target;
  PrintProgress* progress = nullptr;
  std::string runTitle = {};  // what a printer titles the run's jobs with
};

// The print run for sets of that kind.
PrintOutcome PrintSet(const GeneratorRow& row, const Settings& settings, PrintRunContext& ctx);

}  // namespace torimoa
