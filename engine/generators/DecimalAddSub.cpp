// Decimal addition and subtraction: 3.47 + □ = 9.27. The attempt itself is
// shared with the mixed generator (DecimalAttempt.cpp).

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

void GenerateDecimalAddSub(const Settings& settings, TableContext& ctx) {
  RunGeneration(ctx, [&](SetBuilder& set, RandomSource& r) {
    DecimalAddSubAttempt(set, r, settings.addSubPlaces);
  });
}

}  // namespace torimoa
