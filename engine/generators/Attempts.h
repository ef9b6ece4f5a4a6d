#pragma once

// One attempt of each generator group. The mixed generators reuse them, so the
// draws of a mixed set are exactly those of its groups.

#include <cstdint>
#include <limits>

#include "RandomSource.h"
#include "SetBuilder.h"

namespace torimoa {

inline constexpr std::int64_t kNoRowCap = std::numeric_limits<std::int64_t>::max();

// Integers. An attempt is also rejected when rowCount is above rowCap (the
// integer mixed generator's phase caps). Each returns true when it stored a row.
// digitsItem is the item of the digits setting: terms of 2, 3 or 4 digits.
bool IntegerAddSubAttempt(SetBuilder& set, RandomSource& random, std::int32_t max,
                          std::int32_t digitsItem, std::int64_t rowCap);
bool IntegerMulDivAttempt(SetBuilder& set, RandomSource& random, std::int32_t max,
                          std::int64_t rowCap);

// Fractions: two drawn terms (six draws, each reduced), then the rest of an
// attempt of either group.
struct FractionLimits {
  std::int32_t maxDenominator;
  std::int32_t maxWhole;
};
void DrawFractionTerms(RandomSource& random, Term& a, Term& b);
bool FinishFractionAddSub(SetBuilder& set, RandomSource& random, const Term& a, const Term& b,
                          FractionLimits limits);
bool FinishFractionMulDiv(SetBuilder& set, RandomSource& random, const Term& a, const Term& b,
                          FractionLimits limits);
bool FractionAddSubAttempt(SetBuilder& set, RandomSource& random, FractionLimits limits);
bool FractionMulDivAttempt(SetBuilder& set, RandomSource& random, FractionLimits limits);
bool FractionMixedAttempt(SetBuilder& set, RandomSource& random, FractionLimits limits);

// Decimals, as fixed point times 10,000. placesItem is the radio group's item.
bool DecimalAddSubAttempt(SetBuilder& set, RandomSource& random, std::int32_t placesItem);
// The operands of a multiplication attempt with their own truncation draws
// (four draws), then the rest of the attempt from the shared truncation on.
void DrawDecimalFactors(RandomSource& random, std::int32_t& a, std::int32_t& b);
bool FinishDecimalMulDiv(SetBuilder& set, RandomSource& random, std::int32_t a, std::int32_t b,
                         std::int32_t placesItem);
bool DecimalMulDivAttempt(SetBuilder& set, RandomSource& random, std::int32_t placesItem);
bool DecimalMixedAttempt(SetBuilder& set, RandomSource& random, std::int32_t addSubPlacesItem,
                         std::int32_t mulDivPlacesItem);

}  // namespace torimoa
