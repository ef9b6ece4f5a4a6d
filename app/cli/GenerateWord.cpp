#include <iostream>

#include "CommandLine.h"
#include "StandardStreams.h"
#include "Words.h"
#include "Workbench.h"

namespace torimoa {

int RunGenerateWord(std::span<const std::string_view> args) {
  GenerateRequest request;
  if (auto error = ParseGenerateRequest(args, request)) {
    std::cerr << "torimoa generate: " << *error << '\n';
    return kUsageError;
  }
  Workbench workbench;
  workbench.setFixedSeed(request.seed);
  workbench.generate(*request.row, request.settings);
  return WriteStandardOutput("torimoa generate", FormatProblemTable(workbench.store())) ? 0 : 1;
}

}  // namespace torimoa
