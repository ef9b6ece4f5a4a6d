#pragma once

// The count buttons where the window shows them: one row per pair of number
// kind and operation group, each button naming the problems per sheet it asks
// for. A press asks the engine for its row's set with that count and prints it.

#include <array>
#include <string_view>

#include "GeneratorRows.h"

namespace torimoa {

struct CountButton {
  std::string_view name;  // the row and the count: "int-addsub-5"
  RowId row;
  int count;  // problems per sheet, also the caption
  int left;   // client pixels
  int top;
};

inline constexpr int kCountButtonWidth = 33;
inline constexpr int kCountButtonHeight = 49;

inline constexpr std::array<CountButton, 30> kCountButtons{{
    // integers: addition and subtraction, multiplication and division, mixed
    {"int-addsub-5", RowId::IntegerAddSub, 5, 208, 39},
    {"int-addsub-10", RowId::IntegerAddSub, 10, 247, 39},
    {"int-addsub-20", RowId::IntegerAddSub, 20, 286, 39},
    {"int-addsub-30", RowId::IntegerAddSub, 30, 325, 39},
    {"int-muldiv-5", RowId::IntegerMulDiv, 5, 208, 95},
    {"int-muldiv-10", RowId::IntegerMulDiv, 10, 247, 95},
    {"int-muldiv-20", RowId::IntegerMulDiv, 20, 286, 95},
    {"int-muldiv-30", RowId::IntegerMulDiv, 30, 325, 95},
    {"int-mixed-5", RowId::IntegerMixed, 5, 208, 151},
    {"int-mixed-10", RowId::IntegerMixed, 10, 247, 151},
    {"int-mixed-20", RowId::IntegerMixed, 20, 286, 151},
    {"int-mixed-30", RowId::IntegerMixed, 30, 325, 151},
    // fractions
    {"frac-addsub-5", RowId::FractionAddSub, 5, 567, 39},
    {"frac-addsub-10", RowId::FractionAddSub, 10, 607, 39},
    {"frac-addsub-20", RowId::FractionAddSub, 20, 648, 39},
    {"frac-muldiv-5", RowId::FractionMulDiv, 5, 567, 95},
    {"frac-muldiv-10", RowId::FractionMulDiv, 10, 607, 95},
    {"frac-muldiv-20", RowId::FractionMulDiv, 20, 648, 95},
    {"frac-mixed-5", RowId::FractionMixed, 5, 567, 151},
    {"frac-mixed-10", RowId::FractionMixed, 10, 607, 151},
    {"frac-mixed-20", RowId::FractionMixed, 20, 648, 151},
    // decimals
    {"dec-addsub-5", RowId::DecimalAddSub, 5, 207, 215},
    {"dec-addsub-10", RowId::DecimalAddSub, 10, 246, 215},
    {"dec-addsub-20", RowId::DecimalAddSub, 20, 285, 215},
    {"dec-muldiv-5", RowId::DecimalMulDiv, 5, 207, 271},
    {"dec-muldiv-10", RowId::DecimalMulDiv, 10, 246, 271},
    {"dec-muldiv-20", RowId::DecimalMulDiv, 20, 285, 271},
    {"dec-mixed-5", RowId::DecimalMixed, 5, 207, 327},
    {"dec-mixed-10", RowId::DecimalMixed, 10, 246, 327},
    {"dec-mixed-20", RowId::DecimalMixed, 20, 285, 327},
}};

// Every button asks for a count its row offers.
constexpr bool CountsOffered() {
  for (const CountButton& button : kCountButtons) {
    bool offered = false;
    for (const int count : RowOf(button.row).counts) {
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
