#pragma once

// A decimal row written as its problem reads, first operand, operator, second
// operand, then the hidden value and the result. Only slots 0, 3, 6, 7, 10 and
// 13 of a decimal row are written; the blank operand is kDecimalBlankMarker.

#include <cstdint>

#include "ProblemTable.h"

namespace torimoa::test {

inline ProblemRow DecimalRow(std::int32_t first, std::int32_t op, std::int32_t second,
                             std::int32_t hidden, std::int32_t result) {
  return {first, 0, 0, second, 0, 0, op, hidden, 0, 0, result, 0, 0, 15, 0, 0};
}

}  // namespace torimoa::test
