#pragma once

// The count buttons: one row per pair of number kind and operation group, each
// button naming the problems per sheet it asks for. A press stores the count in
// the hidden problems-per-sheet setting, then makes the row's set and prints it.

#include <array>
#include <cstddef>
#include <string_view>

#include "GeneratorRows.h"

namespace torimoa {

struct CountButton {
  std::string_view name;  // the row and the count: "int-addsub-5"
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
    {"int-addsub-5", generator_row::IntegerAddSub, 5, 208, 39},
    {"int-addsub-10", generator_row::IntegerAddSub, 10, 247, 39},
    {"int-addsub-20", generator_row::IntegerAddSub, 20, 286, 39},
    {"int-addsub-30", generator_row::IntegerAddSub, 30, 325, 39},
    {"int-muldiv-5", generator_row::IntegerMulDiv, 5, 208, 95},
    {"int-muldiv-10", generator_row::IntegerMulDiv, 10, 247, 95},
    {"int-muldiv-20", generator_row::IntegerMulDiv, 20, 286, 95},
    {"int-muldiv-30", generator_row::IntegerMulDiv, 30, 325, 95},
    {"int-mixed-5", generator_row::IntegerMixed, 5, 208, 151},
    {"int-mixed-10", generator_row::IntegerMixed, 10, 247, 151},
    {"int-mixed-20", generator_row::IntegerMixed, 20, 286, 151},
    {"int-mixed-30", generator_row::IntegerMixed, 30, 325, 151},
    // fractions
    {"frac-addsub-5", generator_row::FractionAddSub, 5, 567, 39},
    {"frac-addsub-10", generator_row::FractionAddSub, 10, 607, 39},
    {"frac-addsub-20", generator_row::FractionAddSub, 20, 648, 39},
    {"frac-muldiv-5", generator_row::FractionMulDiv, 5, 567, 95},
    {"frac-muldiv-10", generator_row::FractionMulDiv, 10, 607, 95},
    {"frac-muldiv-20", generator_row::FractionMulDiv, 20, 648, 95},
    {"frac-mixed-5", generator_row::FractionMixed, 5, 567, 151},
    {"frac-mixed-10", generator_row::FractionMixed, 10, 607, 151},
    {"frac-mixed-20", generator_row::FractionMixed, 20, 648, 151},
    // decimals
    {"dec-addsub-5", generator_row::DecimalAddSub, 5, 207, 215},
    {"dec-addsub-10", generator_row::DecimalAddSub, 10, 246, 215},
    {"dec-addsub-20", generator_row::DecimalAddSub, 20, 285, 215},
    {"dec-muldiv-5", generator_row::DecimalMulDiv, 5, 207, 271},
    {"dec-muldiv-10", generator_row::DecimalMulDiv, 10, 246, 271},
    {"dec-muldiv-20", generator_row::DecimalMulDiv, 20, 285, 271},
    {"dec-mixed-5", generator_row::DecimalMixed, 5, 207, 327},
    {"dec-mixed-10", generator_row::DecimalMixed, 10, 246, 327},
    {"dec-mixed-20", generator_row::DecimalMixed, 20, 285, 327},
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
