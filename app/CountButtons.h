#pragma once

// The count buttons: one row per pair of number kind and operation group, each
// button naming the problems per sheet it asks for. A press stores the count in
// SpinEdit2 and runs the row's generator, which prints.

#include <array>
#include <cstddef>
#include <string_view>

#include "GeneratorRows.h"

namespace torimoa {

struct CountButton {
  std::string_view name;  // BitBtn1 ...
  std::size_t row;        // index into kGeneratorRows
  int count;              // problems per sheet, also the caption
  int left;               // client pixels
  int top;
};

inline constexpr int kCountButtonWidth = 33;
inline constexpr int kCountButtonHeight = 49;

// Rows of kGeneratorRows, in its order.
namespace generator_row {
inline constexpr std::size_t IntegerAddSub = 0;
inline constexpr std::size_t IntegerMulDiv = 1;
inline constexpr std::size_t IntegerMixed = 2;
inline constexpr std::size_t FractionAddSub = 3;
inline constexpr std::size_t FractionMulDiv = 4;
inline constexpr std::size_t FractionMixed = 5;
inline constexpr std::size_t DecimalAddSub = 6;
inline constexpr std::size_t DecimalMulDiv = 7;
inline constexpr std::size_t DecimalMixed = 8;
}  // namespace generator_row

static_assert(kGeneratorRows[generator_row::IntegerAddSub].name == "int-addsub");
static_assert(kGeneratorRows[generator_row::IntegerMulDiv].name == "int-muldiv");
static_assert(kGeneratorRows[generator_row::IntegerMixed].name == "int-mixed");
static_assert(kGeneratorRows[generator_row::FractionAddSub].name == "frac-addsub");
static_assert(kGeneratorRows[generator_row::FractionMulDiv].name == "frac-muldiv");
static_assert(kGeneratorRows[generator_row::FractionMixed].name == "frac-mixed");
static_assert(kGeneratorRows[generator_row::DecimalAddSub].name == "dec-addsub");
static_assert(kGeneratorRows[generator_row::DecimalMulDiv].name == "dec-muldiv");
static_assert(kGeneratorRows[generator_row::DecimalMixed].name == "dec-mixed");

inline constexpr std::array<CountButton, 30> kCountButtons{{
    // integers: addition and subtraction, multiplication and division, mixed
    {"BitBtn1", generator_row::IntegerAddSub, 5, 208, 39},
    {"BitBtn2", generator_row::IntegerAddSub, 10, 247, 39},
    {"BitBtn3", generator_row::IntegerAddSub, 20, 286, 39},
    {"BitBtn4", generator_row::IntegerAddSub, 30, 325, 39},
    {"BitBtn5", generator_row::IntegerMulDiv, 5, 208, 95},
    {"BitBtn6", generator_row::IntegerMulDiv, 10, 247, 95},
    {"BitBtn7", generator_row::IntegerMulDiv, 20, 286, 95},
    {"BitBtn8", generator_row::IntegerMulDiv, 30, 325, 95},
    {"BitBtn9", generator_row::IntegerMixed, 5, 208, 151},
    {"BitBtn10", generator_row::IntegerMixed, 10, 247, 151},
    {"BitBtn11", generator_row::IntegerMixed, 20, 286, 151},
    {"BitBtn12", generator_row::IntegerMixed, 30, 325, 151},
    // fractions
    {"BitBtn26", generator_row::FractionAddSub, 5, 567, 39},
    {"BitBtn27", generator_row::FractionAddSub, 10, 607, 39},
    {"BitBtn28", generator_row::FractionAddSub, 20, 648, 39},
    {"BitBtn30", generator_row::FractionMulDiv, 5, 567, 95},
    {"BitBtn31", generator_row::FractionMulDiv, 10, 607, 95},
    {"BitBtn32", generator_row::FractionMulDiv, 20, 648, 95},
    {"BitBtn34", generator_row::FractionMixed, 5, 567, 151},
    {"BitBtn35", generator_row::FractionMixed, 10, 607, 151},
    {"BitBtn36", generator_row::FractionMixed, 20, 648, 151},
    // decimals
    {"BitBtn13", generator_row::DecimalAddSub, 5, 207, 215},
    {"BitBtn14", generator_row::DecimalAddSub, 10, 246, 215},
    {"BitBtn15", generator_row::DecimalAddSub, 20, 285, 215},
    {"BitBtn17", generator_row::DecimalMulDiv, 5, 207, 271},
    {"BitBtn18", generator_row::DecimalMulDiv, 10, 246, 271},
    {"BitBtn19", generator_row::DecimalMulDiv, 20, 285, 271},
    {"BitBtn21", generator_row::DecimalMixed, 5, 207, 327},
    {"BitBtn22", generator_row::DecimalMixed, 10, 246, 327},
    {"BitBtn23", generator_row::DecimalMixed, 20, 285, 327},
}};

// Every button asks for a count its row offers.
constexpr bool CountsOffered() {
  for (const CountButton& button : kCountButtons) {
    bool offered = false;
    for (const int count : kGeneratorRows[button.row].counts) {
      offered = offered || count == button.count;
    }
    if (!offered) {
      return false;
    }
  }
  return true;
}
static_assert(CountsOffered());

}  // namespace torimoa
