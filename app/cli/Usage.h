#pragma once

// The help of every word, laid out from the tables of words, options and
// rows and from the defaults of the requests, so it cannot fall behind them.

#include <cstddef>
#include <string>

namespace torimoa {

// Width of the help's lines, in characters; no line is longer.
inline constexpr std::size_t kHelpWidth = 79;

// The text `torimoa --help` shows: plain text, a "Usage:" section, then the
// rows and the options, one option a line.
std::string UsageText();

// The manual page torimoa(1) in roff: the help's words, rows and options from
// the same tables, and what the help has no room for (the window, examples).
std::string ManualPage();

// The text `torimoa --version` shows: the program's name and version, one line.
std::string VersionText();

}  // namespace torimoa
