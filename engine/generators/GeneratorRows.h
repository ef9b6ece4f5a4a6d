#pragma once

// The nine rows of count buttons: what each makes, with which generator, and
// which counts its buttons offer. Everything that names or describes a row
// (the window, the command line and its help) reads it from here.

#include <array>
#include <span>
#include <string_view>

#include "Generators.h"

namespace torimoa {

using Generator = void (*)(const Settings&, TableContext&);

enum class OperationGroup {
  AddSub,  // addition and subtraction
  MulDiv,  // multiplication and division
  Mixed,   // the two together
};

// One row of count buttons: a number kind and an operation group.
struct GeneratorRow {
  std::string_view name;  // the command line's name for it
  NumberKind kind;        // also which print run draws its sets
  OperationGroup group;
  Generator generate;
  std::span<const int> counts;  // problems per sheet its buttons offer, ascending
};

inline constexpr std::array<int, 4> kIntegerCounts{5, 10, 20, 30};
inline constexpr std::array<int, 3> kFractionDecimalCounts{5, 10, 20};

inline constexpr std::array<GeneratorRow, 9> kGeneratorRows{{
    {"int-addsub", NumberKind::Integer, OperationGroup::AddSub, &GenerateIntegerAddSub,
     kIntegerCounts},
    {"int-muldiv", NumberKind::Integer, OperationGroup::MulDiv, &GenerateIntegerMulDiv,
     kIntegerCounts},
    {"int-mixed", NumberKind::Integer, OperationGroup::Mixed, &GenerateIntegerMixed,
     kIntegerCounts},
    {"frac-addsub", NumberKind::Fraction, OperationGroup::AddSub, &GenerateFractionAddSub,
     kFractionDecimalCounts},
    {"frac-muldiv", NumberKind::Fraction, OperationGroup::MulDiv, &GenerateFractionMulDiv,
     kFractionDecimalCounts},
    {"frac-mixed", NumberKind::Fraction, OperationGroup::Mixed, &GenerateFractionMixed,
     kFractionDecimalCounts},
    {"dec-addsub", NumberKind::Decimal, OperationGroup::AddSub, &GenerateDecimalAddSub,
     kFractionDecimalCounts},
    {"dec-muldiv", NumberKind::Decimal, OperationGroup::MulDiv, &GenerateDecimalMulDiv,
     kFractionDecimalCounts},
    {"dec-mixed", NumberKind::Decimal, OperationGroup::Mixed, &GenerateDecimalMixed,
     kFractionDecimalCounts},
}};

// The row of that name, or nullptr.
const GeneratorRow* FindGeneratorRow(std::string_view name);

// Whether the row's buttons offer `count` problems per sheet.
bool OffersCount(const GeneratorRow& row, int count);

}  // namespace torimoa
