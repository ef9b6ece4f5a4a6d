#include <iostream>

#include "CommandLine.h"
#include "Words.h"

namespace torimoa {

// Placeholder until the print word lands.
int RunPrintWord(std::span<const std::string_view> /*args*/) {
  std::cerr << "torimoa: the print word is not built yet\n";
  return kUsageError;
}

}  // namespace torimoa
