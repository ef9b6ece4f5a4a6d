#pragma once

// The help of every word, laid out from the tables of words, options and
// rows and from the defaults of the requests, so it cannot fall behind them.

#include <cstddef>
#include <string>

#include "CommandLine.h"

namespace torimoa {

// Width of the help's lines, in characters; no line is longer.
inline constexpr std::size_t kHelpWidth = 79;

// The text `torimoa --help` shows: plain text, a "Usage:" section, then the
// rows and the options, one option a line.
std::string UsageText();

// The text `torimoa WORD --help` shows: the same, for that word alone (its
// synopsis, the rows if it takes them, its options and what it writes). A
// word without options (the window, --help, --version) has the whole text.
std::string UsageText(Word word);

// The manual page torimoa(1) in roff: the help's words, rows and options from
// the same tables, and what the help has no room for (the window, examples).
std::string ManualPage();

// The same page in Japanese, for the teachers and parents who use the
// program, installed as share/man/ja/man1/torimoa.1: the same synopsis,
// words, rows and options, with the window's name for each setting.
std::string JapaneseManualPage();

// The text `torimoa --version` shows: the program's name and version, one line.
std::string VersionText();

}  // namespace torimoa
