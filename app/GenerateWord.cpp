/*
 * Runs the generate word: it parses the options, fills the shared store and writes CSV. A bad
 * command line exits with 2, and failed output with 1.
 */
#include <iostream>

#include "CommandLine.h"
#include "StandardStreams.h"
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
  return WriteStandardOutput("torimoa generate", FormatProblemTable(store)) ? 0 : 1;
}

}  // namespace torimoa
