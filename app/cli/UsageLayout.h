#pragma once

// What the help and the two manual pages (English and Japanese) share: the
// words of a synopsis, an option's default, and text set in roff. Laid out
// from the tables of words and options, so the pages cannot tell them apart.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"

namespace torimoa {

// The text's words, split at spaces.
std::vector<std::string> SplitWords(std::string_view text);

// "--name VALUE", or "--name" for a flag.
std::string OptionWithValue(const CommandOption& entry);

// What follows "torimoa WORD" in the word's synopsis, a piece per option or
// bracket: "--row ROW", "[OPTIONS]", "[--pdf FILE | --printer NAME]".
std::vector<std::string> SynopsisPieces(const CommandWord& word);

// The value an option takes when it is not given, as the command line
// writes it ("1000", "A4"; for --per-sheet the count the window starts
// with); nothing for an option without one.
std::optional<std::string> DefaultValue(OptionId id);

// Text as roff prints it: a backslash as \e, every hyphen as the minus sign
// \- (options, row names and file names then read and copy as typed), and a
// leading dot or apostrophe guarded so it is not taken for a request.
std::string Roff(std::string_view text);

// A synopsis piece in roff: options in bold, the names of values in italics,
// brackets and bars plain; unpaddable spaces keep a piece on one line.
std::string RoffPiece(std::string_view piece);

// "\fBtorimoa print\fR".
std::string RoffCommand(const CommandWord& word);

// The SYNOPSIS section's lines: every word with its synopsis, a line each.
std::string RoffSynopsis();

}  // namespace torimoa
