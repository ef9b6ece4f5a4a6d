// torimoa: fill-in-the-blank arithmetic worksheets. With no arguments it
// starts the window; the words below work without a display.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "RunWindow.h"
#include "StandardStreams.h"
#include "Usage.h"
#include "Words.h"

int main(int argc, char* argv[]) {
  using torimoa::Word;
  using torimoa::WordOf;
  torimoa::ReserveStandardStreams();
  // The arguments after the program's name; empty when argc is 1, and then the window gets the
  // untouched argc and argv.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    return torimoa::RunWindow(argc, argv);
  }
  const std::string_view word = args.front();
  const std::span<const std::string_view> rest(args.begin() + 1, args.end());
  // Three spellings ask for the whole help: the help word's own name, the short form and a bare
  // "help".
  const bool help =
      word == WordOf(Word::Help).name || word == torimoa::kShortHelp || word == "help";
  const bool version = word == WordOf(Word::Version).name;
  // Help and version take nothing more: "torimoa --version x" reports "x" and exits with
  // kUsageError, writing nothing to standard output.
  if ((help || version) && !rest.empty()) {
    std::cerr << "torimoa: " << word << " takes no argument, not " << torimoa::Quoted(rest.front())
              << '\n';
    return torimoa::kUsageError;
  }
  if (help) {
    // A failed write to standard output gives status 1.
    return torimoa::WriteStandardOutput("torimoa", torimoa::UsageText()) ? 0 : 1;
  }
  if (version) {
    return torimoa::WriteStandardOutput("torimoa", torimoa::VersionText()) ? 0 : 1;
  }
  struct WordEntry {
    Word word;
    int (*run)(std::span<const std::string_view>);
  };
  // The first entry whose name matches takes the word; if AsksForHelp finds a request for help in
  // its arguments, that word's own text is written, headed "torimoa WORD", and the word does not
  // run.
  for (const auto& [which, run] : {WordEntry{Word::Generate, torimoa::RunGenerateWord},
                                   WordEntry{Word::Print, torimoa::RunPrintWord},
                                   WordEntry{Word::Glyphs, torimoa::RunGlyphsWord}}) {
    if (word != WordOf(which).name) {
      continue;
    }
    if (torimoa::AsksForHelp(rest, which)) {
      const std::string command = "torimoa " + std::string(word);
      return torimoa::WriteStandardOutput(command, torimoa::UsageText(which)) ? 0 : 1;
    }
    return run(rest);
  }
  std::cerr << "torimoa: unknown word " << torimoa::Quoted(word) << " (see torimoa "
            << WordOf(Word::Help).name << ")\n";
  return torimoa::kUsageError;
}
