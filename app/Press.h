#pragma once

// The road of one press, shared by the window and the print word: the row's
// generator makes the set, then the print run of the row's number kind draws
// the sheets onto the target.

#include "GeneratorRows.h"
#include "PrintRun.h"

namespace torimoa {

// Generates with the row's generator, then prints through Button1Click or
// Button8Click; returns what the print run reported.
PrintOutcome Press(const GeneratorRow& row, const Settings& settings, PrintRunContext& ctx);

}  // namespace torimoa
