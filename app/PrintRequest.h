#pragma once

// The print word's command line: everything generate takes, and where the
// sheets go. Plain C++, so the same rules are tested without a display.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "GeneratorRows.h"

namespace torimoa {

struct PrintRequest {
  GenerateRequest generate;  // the set, and settings.answers
  PaperSize paper = PaperSize::A4;
  std::optional<std::string> pdf;      // --pdf FILE, its bytes as given
  std::optional<std::string> printer;  // --printer NAME; neither: the default printer
};

// Parses the print word's options; an error message on failure.
std::optional<std::string> ParsePrintRequest(std::span<const std::string_view> args,
                                             PrintRequest& request);

// What to change when a row's settings leave no problem at all, naming the
// options of the command line.
std::string EmptySetAdvice(const GeneratorRow& row);

}  // namespace torimoa
