#pragma once

// The program's entry points, one per command-line word. Each takes the
// arguments after its word and returns the exit status.

#include <span>
#include <string_view>

namespace torimoa {

int RunGenerateWord(std::span<const std::string_view> args);
int RunPrintWord(std::span<const std::string_view> args);
int RunGlyphsWord(std::span<const std::string_view> args);

}  // namespace torimoa
