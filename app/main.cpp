// torimoa: fill-in-the-blank arithmetic worksheets.

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "CommandLine.h"

namespace {

int ReportUsageError(const std::string& message) {
  std::cerr << "torimoa: " << message << " (see torimoa --help)\n";
  return torimoa::kUsageError;
}

int RunGenerate(std::span<const std::string_view> args) {
  torimoa::GenerateRequest request;
  if (auto error = torimoa::ParseGenerateRequest(args, request)) {
    return ReportUsageError(*error);
  }
  auto& store = torimoa::TheProblemStore();
  torimoa::GenerateSet(request, store, torimoa::ProgramRandom(), [](torimoa::PrinterKind) {});
  const std::string csv = torimoa::FormatProblemTable(store);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    return ReportUsageError("the window is not available in this build");
  }
  const std::string_view word = args.front();
  const std::span<const std::string_view> rest(args.begin() + 1, args.end());
  if (word == "--help" || word == "-h" || word == "help") {
    std::cout << torimoa::UsageText();
    return 0;
  }
  if (word == "generate") {
    return RunGenerate(rest);
  }
  return ReportUsageError("unknown word '" + std::string(word) + "'");
}
