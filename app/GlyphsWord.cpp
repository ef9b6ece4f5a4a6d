#include <iostream>

#include "CommandLine.h"
#include "Words.h"

namespace torimoa {

// Placeholder until the glyphs word lands.
int RunGlyphsWord(std::span<const std::string_view> /*args*/) {
  std::cerr << "torimoa: the glyphs word is not built yet\n";
  return kUsageError;
}

}  // namespace torimoa
