#include "GeneratorRows.h"

#include <algorithm>

namespace torimoa {

const GeneratorRow* FindGeneratorRow(std::string_view name) {
  const auto* it = std::find_if(kGeneratorRows.begin(), kGeneratorRows.end(),
                                [name](const GeneratorRow& row) { return row.name == name; });
  return it == kGeneratorRows.end() ? nullptr : &*it;
}

bool OffersCount(const GeneratorRow& row, int count) {
  return std::find(row.counts.begin(), row.counts.end(), count) != row.counts.end();
}

}  // namespace torimoa
