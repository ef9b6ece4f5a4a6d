#pragma once

// What the window tells the user after a press that could not print: an
// empty set or a printer that failed. Everything else passes in silence.

#include <QString>

#include <optional>

#include <cstddef>

#include "GeneratorRows.h"
#include "PrintRun.h"

namespace torimoa {

std::optional<QString> PressMessage(const PrintOutcome& outcome, const GeneratorRow& row,
                                    const Settings& settings);

}  // namespace torimoa
