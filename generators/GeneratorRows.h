#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Generators.h"

namespace torimoa {

using Generator = void (*)(const Settings&, GenerationContext&, const PrintHandoff&);

// One row of count buttons: a number kind and an operation group.
struct GeneratorRow {
  std::string_view name;  // the command line's name for it
  Generator generate;
  PrinterKind printer;
  std::span<const int> counts;  // problems per sheet its buttons offer
};

inline constexpr std::array<int, 4> kIntegerCounts{5, 10, 20, 30};
inline constexpr std::array<int, 3> kFractionDecimalCounts{5, 10, 20};

inline constexpr std::array<GeneratorRow, 9> kGeneratorRows{{
    {"int-addsub", &Image2Click, PrinterKind::IntegerFraction, kIntegerCounts},
    {"int-muldiv", &Image3Click, PrinterKind::IntegerFraction, kIntegerCounts},
    {"int-mixed", &Image4Click, PrinterKind::IntegerFraction, kIntegerCounts},
    {"frac-addsub", &Image5Click, PrinterKind::IntegerFraction, kFractionDecimalCounts},
    {"frac-muldiv", &Image6Click, PrinterKind::IntegerFraction, kFractionDecimalCounts},
    {"frac-mixed", &Image7Click, PrinterKind::IntegerFraction, kFractionDecimalCounts},
    {"dec-addsub", &Image22Click, PrinterKind::Decimal, kFractionDecimalCounts},
    {"dec-muldiv", &Image23Click, PrinterKind::Decimal, kFractionDecimalCounts},
    {"dec-mixed", &Image24Click, PrinterKind::Decimal, kFractionDecimalCounts},
}};

// The row of that name, or nullptr.
const GeneratorRow* FindGeneratorRow(std::string_view name);

}  // namespace torimoa
