#pragma once

// Which generator makes the sets of each row of count buttons.

#include "GeneratorRows.h"
#include "Generators.h"

namespace torimoa {

using Generator = void (*)(const Settings&, TableContext&);

Generator GeneratorOf(RowId row);

}  // namespace torimoa
