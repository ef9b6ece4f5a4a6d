#pragma once

// The print word's command line: everything generate takes, and where the
// sheets go. Plain C++, so the same rules are tested without a display.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "GeneratorRows.h"
#include "PressRequest.h"

namespace torimoa {

// A print command that makes no sheet is a mistake, not a run: print takes
// 1 to kMostSheets sheets (the window takes 0 and prints nothing).
inline constexpr std::int32_t kFewestSheets = 1;

struct PrintRequest {
  PressRequest press;  // the set, its settings, answers and answer key
  PaperSize paper = PaperSize::A4;
  bool landscape = false;              // --landscape: the paper turned sideways
  std::optional<std::string> pdf;      // --pdf FILE, its bytes as given; "-" standard output
  std::optional<std::string> printer;  // --printer NAME; neither: the default printer
  // One line each, for the user before anything is printed: values brought
  // into the window's limits.
  std::vector<std::string> warnings;
};

// Parses the print word's options; an error message on failure. Unlike
// generate, which takes the window's settings as they are, print takes only
// what makes sheets a pupil can use: a count of problems the row's buttons
// offer (without --per-sheet the largest) and kFewestSheets to kMostSheets
// sheets; fraction limits outside the window's are brought into them with a
// warning.
std::optional<std::string> ParsePrintRequest(std::span<const std::string_view> args,
                                             PrintRequest& request);

// What to change when a row's settings leave few problems or none, naming
// the options of the command line: "raise --max-den or --max-whole".
std::string WideningAdvice(const GeneratorRow& row);

}  // namespace torimoa
