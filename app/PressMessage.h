#pragma once

// What the window tells the user after a press that could not print: an
// empty set or a printer that failed. Everything else passes in silence.

#include <QString>

#include <optional>

#include <cstddef>

#include "CountButtons.h"
#include "PrintRun.h"

namespace torimoa {

// row: the index into kGeneratorRows of the row that was pressed.
std::optional<QString> PressMessage(const PrintOutcome& outcome, std::size_t row,
                                    const Settings& settings);

}  // namespace torimoa
