#pragma once

// The nine rows of count buttons: what each makes and which counts its
// buttons offer. Everything that names or describes a row (the window, the
// command line and its help, the browser page) reads it from here; which
// generator makes a row's sets is the engine's own business.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace torimoa {

// What the terms of a set are. Integer and fraction rows share one layout
// and one kind of sheet; decimal rows have their own.
enum class NumberKind {
  Integer,   // (n, 0, 1)
  Fraction,  // (whole, numerator, denominator)
  Decimal,   // (value times 10,000, 0, 0)
};

enum class OperationGroup {
  AddSub,  // addition and subtraction
  MulDiv,  // multiplication and division
  Mixed,   // the two together
};

// The rows in the window's order: integers, fractions, decimals, each
// addition and subtraction, multiplication and division, mixed.
enum class RowId {
  IntegerAddSub,
  IntegerMulDiv,
  IntegerMixed,
  FractionAddSub,
  FractionMulDiv,
  FractionMixed,
  DecimalAddSub,
  DecimalMulDiv,
  DecimalMixed,
};

// One row of count buttons: a number kind and an operation group.
struct GeneratorRow {
  RowId id;
  std::string_view name;  // the command line's and the page's name for it
  NumberKind kind;        // also which print run draws its sets
  OperationGroup group;
  std::span<const int> counts;  // problems per sheet its buttons offer, ascending
};

inline constexpr std::array<int, 4> kIntegerCounts{5, 10, 20, 30};
inline constexpr std::array<int, 3> kFractionDecimalCounts{5, 10, 20};

inline constexpr std::array<GeneratorRow, 9> kGeneratorRows{{
    {RowId::IntegerAddSub, "int-addsub", NumberKind::Integer, OperationGroup::AddSub,
     kIntegerCounts},
    {RowId::IntegerMulDiv, "int-muldiv", NumberKind::Integer, OperationGroup::MulDiv,
     kIntegerCounts},
    {RowId::IntegerMixed, "int-mixed", NumberKind::Integer, OperationGroup::Mixed, kIntegerCounts},
    {RowId::FractionAddSub, "frac-addsub", NumberKind::Fraction, OperationGroup::AddSub,
     kFractionDecimalCounts},
    {RowId::FractionMulDiv, "frac-muldiv", NumberKind::Fraction, OperationGroup::MulDiv,
     kFractionDecimalCounts},
    {RowId::FractionMixed, "frac-mixed", NumberKind::Fraction, OperationGroup::Mixed,
     kFractionDecimalCounts},
    {RowId::DecimalAddSub, "dec-addsub", NumberKind::Decimal, OperationGroup::AddSub,
     kFractionDecimalCounts},
    {RowId::DecimalMulDiv, "dec-muldiv", NumberKind::Decimal, OperationGroup::MulDiv,
     kFractionDecimalCounts},
    {RowId::DecimalMixed, "dec-mixed", NumberKind::Decimal, OperationGroup::Mixed,
     kFractionDecimalCounts},
}};

// The table is indexed by its rows' ids.
constexpr bool RowsAreInOrder() {
  for (std::size_t i = 0; i < kGeneratorRows.size(); ++i) {
    if (static_cast<std::size_t>(kGeneratorRows[i].id) != i) {
      return false;
    }
  }
  return true;
}
static_assert(RowsAreInOrder());

constexpr const GeneratorRow& RowOf(RowId id) {
  return kGeneratorRows[static_cast<std::size_t>(id)];
}

// The row of that name, or nullptr.
const GeneratorRow* FindGeneratorRow(std::string_view name);

// Whether the row's buttons offer `count` problems per sheet.
bool OffersCount(const GeneratorRow& row, int count);

// The counts a row's buttons offer, for messages and help: "5, 10 or 20".
std::string OfferedCounts(const GeneratorRow& row);

// The names the page's board and the row names are made of: "int", "frac",
// "dec"; "addsub", "muldiv", "mixed".
constexpr std::string_view KindName(NumberKind kind) {
  switch (kind) {
    case NumberKind::Integer:
      return "int";
    case NumberKind::Fraction:
      return "frac";
    case NumberKind::Decimal:
      return "dec";
  }
  return {};
}
constexpr std::string_view GroupName(OperationGroup group) {
  switch (group) {
    case OperationGroup::AddSub:
      return "addsub";
    case OperationGroup::MulDiv:
      return "muldiv";
    case OperationGroup::Mixed:
      return "mixed";
  }
  return {};
}

inline constexpr std::array<NumberKind, 3> kNumberKinds{NumberKind::Integer, NumberKind::Fraction,
                                                        NumberKind::Decimal};

}  // namespace torimoa
