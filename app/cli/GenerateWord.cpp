/*
 * Runs the generate word: parses the options into a PressRequest, generates one set and writes it
 * to standard output as CSV.
 */
#include <iostream>

#include "CommandLine.h"
#include "StandardStreams.h"
#include "Words.h"
#include "Workbench.h"

namespace torimoa {

int RunGenerateWord(std::span<const std::string_view> args) {
  PressRequest request;
  if (auto error = ParseGenerateRequest(args, request)) {
    std::cerr << "torimoa generate: " << *error << '\n';
    return kUsageError;
  }
  Workbench workbench;
  workbench.generate(request);
  // Returns 0 when the write succeeds and 1 otherwise.
  return WriteStandardOutput("torimoa generate", workbench.setAsCsv()) ? 0 : 1;
}

}  // namespace torimoa
