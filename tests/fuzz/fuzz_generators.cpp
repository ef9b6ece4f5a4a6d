// Every generator over arbitrary settings: each set checked as the generator
// tests check theirs (GeneratedSetCheck.h), with one blank per row, a true
// equation, terms within the settings and the counters in range.
//
// Input: the row, then sheets, problems per sheet, largest integer, largest
// denominator, largest whole part and the two radio items as 32-bit values,
// then the seed.

#include <cstdint>
#include <memory>

#include "FuzzInput.h"
#include "GeneratedSetCheck.h"
#include "GeneratorRows.h"
#include "RowGenerators.h"

using namespace torimoa;
using torimoa::fuzz::FuzzInput;
using torimoa::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One table for every input, as the program has one: each generation must
  // clear what the one before left.
  static const auto store = std::make_unique<ProblemStore>();
  FuzzInput input(data, size);
  const GeneratorRow& row = kGeneratorRows[input.choose(kGeneratorRows.size())];
  Settings settings;
  for (std::int32_t* field :
       {&settings.sheets, &settings.perSheet, &settings.maxInteger, &settings.maxDenominator,
        &settings.maxWhole, &settings.addSubPlaces, &settings.mulDivPlaces}) {
    *field = input.take<std::int32_t>();
  }
  const auto seed = input.take<std::uint64_t>();

  RandomSource random;
  random.setFixedSeed(seed);
  NoStatusMark mark;
  TableContext ctx{*store, random, mark};
  GeneratorOf(row.id)(settings, ctx);
  const std::string fault = torimoa::test::CheckSet({std::string(row.name), settings}, *store);
  Require(fault.empty(), std::string(row.name) + ": " + fault);
  Require(store->problemCount >= 0 && store->problemCount <= kTableRows,
          "problemCount out of the table");
  return 0;
}
