#pragma once

#include "GenerationFrame.h"

namespace torimoa {

// The nine generators, one per row of count buttons. Each clears the table,
// makes its attempts and sets problemCount; printing the set is the press's
// next step, not the generator's.
void GenerateIntegerAddSub(const Settings& settings, TableContext& ctx);
void GenerateIntegerMulDiv(const Settings& settings, TableContext& ctx);
void GenerateIntegerMixed(const Settings& settings, TableContext& ctx);
void GenerateFractionAddSub(const Settings& settings, TableContext& ctx);
void GenerateFractionMulDiv(const Settings& settings, TableContext& ctx);
void GenerateFractionMixed(const Settings& settings, TableContext& ctx);
void GenerateDecimalAddSub(const Settings& settings, TableContext& ctx);
void GenerateDecimalMulDiv(const Settings& settings, TableContext& ctx);
void GenerateDecimalMixed(const Settings& settings, TableContext& ctx);

}  // namespace torimoa
