#include <iostream>

#include "CommandLine.h"
#include "Words.h"

namespace torimoa {

// Placeholder until the window lands.
int RunWindow(int& /*argc*/, char** /*argv*/) {
  std::cerr << "torimoa: the window is not built yet\n";
  return kUsageError;
}

}  // namespace torimoa
