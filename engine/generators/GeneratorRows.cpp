/*
 * Looks rows up by their command-line name, tests and lists the counts a row offers, and maps a
 * RowId to its generator through a table that must stay in kGeneratorRows order.
 */
#include "GeneratorRows.h"

#include <algorithm>
#include <array>

#include "RowGenerators.h"

namespace torimoa {

const GeneratorRow* FindGeneratorRow(std::string_view name) {
  const auto* it = std::find_if(kGeneratorRows.begin(), kGeneratorRows.end(),
                                [name](const GeneratorRow& row) { return row.name == name; });
  // The pointer refers to the constexpr array, so it stays valid for the whole program; if names
  // repeat, the first match wins.
  return it == kGeneratorRows.end() ? nullptr : &*it;
}

bool OffersCount(const GeneratorRow& row, int count) {
  return std::find(row.counts.begin(), row.counts.end(), count) != row.counts.end();
}

std::string OfferedCounts(const GeneratorRow& row) {
  std::string text;
  for (std::size_t i = 0; i < row.counts.size(); ++i) {
    if (i > 0) {
      // Counts {5, 10, 20} give "5, 10 or 20". A single count gives just "5", and an empty span
      // gives "".
      text += i + 1 == row.counts.size() ? " or " : ", ";
    }
    text += std::to_string(row.counts[i]);
  }
  return text;
}

Generator GeneratorOf(RowId row) {
  // In the order of RowId.
  static constexpr std::array<Generator, kGeneratorRows.size()> kGenerators{
      &GenerateIntegerAddSub,  &GenerateIntegerMulDiv,  &GenerateIntegerMixed,
      &GenerateFractionAddSub, &GenerateFractionMulDiv, &GenerateFractionMixed,
      &GenerateDecimalAddSub,  &GenerateDecimalMulDiv,  &GenerateDecimalMixed,
  };
  // There is no range check here: row must be one of the nine RowId values.
  return kGenerators[static_cast<std::size_t>(row)];
}

}  // namespace torimoa
