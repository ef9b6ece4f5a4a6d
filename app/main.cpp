// torimoa: fill-in-the-blank arithmetic worksheets. With no arguments it
// starts the window; the words below work without a display.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "Words.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    return torimoa::RunWindow(argc, argv);
  }
  const std::string_view word = args.front();
  const std::span<const std::string_view> rest(args.begin() + 1, args.end());
  if (word == "--help" || word == "-h" || word == "help") {
    std::cout << torimoa::UsageText();
    return 0;
  }
  if (word == "generate") {
    return torimoa::RunGenerateWord(rest);
  }
  if (word == "print") {
    return torimoa::RunPrintWord(rest);
  }
  if (word == "glyphs") {
    return torimoa::RunGlyphsWord(rest);
  }
  std::cerr << "torimoa: unknown word '" << word << "' (see torimoa --help)\n";
  return torimoa::kUsageError;
}
