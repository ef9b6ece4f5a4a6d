#pragma once

// Command-line words that work without a window. Parsing is plain C++ so the
// same rules serve every word and the tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratorRows.h"
#include "Settings.h"

namespace torimoa {

// Exit status for a command line the program cannot take.
inline constexpr int kUsageError = 2;

// One option of a word. apply() gets the value (empty for a flag) and returns
// an error message, or nothing when the value was taken.
struct CommandOption {
  std::string_view name;
  bool takesValue = true;
  std::function<std::optional<std::string>(std::string_view value)> apply;
};

// Applies the options in order; returns the first error as one line.
std::optional<std::string> ParseOptions(std::span<const std::string_view> args,
                                        std::span<const CommandOption> options);

// What the generate word (and the print word, which generates the same way) needs.
struct GenerateRequest {
  const GeneratorRow* row = nullptr;
  Settings settings;
  std::optional<std::uint64_t> seed;
};

// The options shared by generate and print, writing into request.
std::vector<CommandOption> GenerateOptions(GenerateRequest& request);

// Parses the generate word's options; an error message on failure.
std::optional<std::string> ParseGenerateRequest(std::span<const std::string_view> args,
                                                GenerateRequest& request);

// Rows 1 .. ProblemCount of the store, one line each, 16 comma-separated slots.
std::string FormatProblemTable(const ProblemStore& store);

// Runs the row's generator as the window would, printing nothing.
void GenerateSet(const GenerateRequest& request, ProblemStore& store, RandomSource& random);

// The help text of every word.
std::string_view UsageText();

}  // namespace torimoa
