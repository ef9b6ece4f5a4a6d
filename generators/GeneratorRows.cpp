#include "GeneratorRows.h"

#include <algorithm>

namespace torimoa {

const GeneratorRow* FindGeneratorRow(std::string_view name) {
  // A linear scan of the nine rows by exact name; the first match is returned.
  const auto* it = std::find_if(kGeneratorRows.begin(), kGeneratorRows.end(),
                                [name](const GeneratorRow& row) { return row.name == name; });
  return it == kGeneratorRows.end() ? nullptr : &*it;
}

}  // namespace torimoa
