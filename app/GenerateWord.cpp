#include <cstdio>
#include <iostream>

#include "CommandLine.h"
#include "Words.h"

namespace torimoa {

int RunGenerateWord(std::span<const std::string_view> args) {
  GenerateRequest request;
  if (auto error = ParseGenerateRequest(args, request)) {
    std::cerr << "torimoa generate: " << *error << '\n';
    return kUsageError;
  }
  auto& store = TheProblemStore();
  GenerateSet(request, store, ProgramRandom());
  const std::string csv = FormatProblemTable(store);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace torimoa
