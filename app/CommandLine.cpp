/*
 * Turns the command-line words' arguments into a GenerateRequest and runs it without a window.
 * ParseOptions walks the arguments against a table of CommandOption entries. The apply callbacks
 * in that table write straight into the request that GenerateOptions captures by reference, so the
 * table must not outlive the request. ParseGenerateRequest adds the rule that --row must be given.
 * GenerateSet then seeds the random source and runs the chosen row into a ProblemStore, and
 * FormatProblemTable writes that store out as CSV lines.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace torimoa {
namespace {

// Writes out only when ParseWholeNumber yields a value; on failure out keeps what it held, and the
// message names the option and repeats the text given.
std::optional<std::string> ParseInt32(std::string_view option, std::string_view value,
                                      std::int32_t& out) {
  const auto parsed = ParseWholeNumber(value);
  if (!parsed) {
    return std::string(option) + ": '" + std::string(value) +
           "' is not a whole number from -2147483648 to 2147483647";
  }
  out = *parsed;
  return std::nullopt;
}

// Options that the window offers as two radio buttons.
std::optional<std::string> ParseChoice(std::string_view option, std::string_view value,
                                       std::string_view first, std::string_view second,
                                       std::int32_t& item) {
  // Stores the radio button index, not the number itself: --muldiv-places 4 stores 1 and
  // --addsub-places 1 stores 0. Any other text leaves item unchanged and returns the error.
  if (value == first) {
    item = 0;
  } else if (value == second) {
    item = 1;
  } else {
    return std::string(option) + ": '" + std::string(value) + "' is neither " + std::string(first) +
           " nor " + std::string(second);
  }
  return std::nullopt;
}

// Puts ", " before every name but the first, because names is still empty when the first row is
// added; the error messages about --row use the result.
std::string RowNames() {
  std::string names;
  for (const auto& row : kGeneratorRows) {
    names += names.empty() ? "" : ", ";
    names += row.name;
  }
  return names;
}

}  // namespace

std::optional<std::string> ParseOptions(std::span<const std::string_view> args,
                                        std::span<const CommandOption> options) {
  // Options apply in the order given, and a repeated option applies again, so its last value wins.
  // The first failure stops the walk, but options already applied stay written.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const auto option = std::find_if(options.begin(), options.end(),
                                     [arg](const CommandOption& s) { return s.name == arg; });
    if (option == options.end()) {
      return "unknown option '" + std::string(arg) + "'";
    }
    std::string_view value;
    // A value-taking option takes the next argument whatever it looks like: '--sheets --seed'
    // hands the text '--seed' to --sheets, which fails. A flag gets an empty value.
    if (option->takesValue) {
      if (i + 1 >= args.size()) {
        return std::string(arg) + ": missing value";
      }
      value = args[++i];
    }
    if (auto error = option->apply(value)) {
      return error;
    }
  }
  return std::nullopt;
}

// Every callback holds references into request, so the returned options may be used only while
// request lives.
std::vector<CommandOption> GenerateOptions(GenerateRequest& request) {
  Settings& s = request.settings;
  auto integer = [](std::string_view name, std::int32_t& field) {
    return CommandOption{name, true,
                         [name, &field](std::string_view v) { return ParseInt32(name, v, field); }};
  };
  // The fraction limits read as the window's limited spin edits do.
  auto limited = [](std::string_view name, std::int32_t& field) {
    return CommandOption{name, true, [name, &field](std::string_view v) {
                           auto error = ParseInt32(name, v, field);
                           // Clamping runs even after a parse error, when field still holds its
                           // earlier value. A whole number outside kFractionLimits is pulled
                           // inside them without any error.
                           field = ClampToLimits(field, kFractionLimits);
                           return error;
                         }};
  };
  return {
      {"--row", true,
       [&request](std::string_view v) -> std::optional<std::string> {
         // An unknown name also resets row to nullptr, but the returned error ends parsing anyway.
         request.row = FindGeneratorRow(v);
         if (request.row == nullptr) {
           return "--row: unknown row '" + std::string(v) + "' (one of " + RowNames() + ")";
         }
         return std::nullopt;
       }},
      integer("--per-sheet", s.perSheet),
      integer("--sheets", s.sheets),
      integer("--max-int", s.maxInteger),
      limited("--max-den", s.maxDenominator),
      limited("--max-whole", s.maxWhole),
      {"--addsub-places", true,
       [&s](std::string_view v) {
         return ParseChoice("--addsub-places", v, "1", "2", s.addSubPlaces);
       }},
      {"--muldiv-places", true,
       [&s](std::string_view v) {
         return ParseChoice("--muldiv-places", v, "2", "4", s.mulDivPlaces);
       }},
      {"--seed", true,
       [&request](std::string_view v) -> std::optional<std::string> {
         std::uint64_t seed = 0;
         // from_chars on an unsigned type accepts no sign, so '-1' and '+1' fail. A value above
         // the uint64 range gives result_out_of_range, and ptr stopping short of the end rejects
         // trailing text such as '12x'.
         const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
         if (v.empty() || ec != std::errc{} || ptr != v.data() + v.size()) {
           return "--seed: '" + std::string(v) +
                  "' is not a whole number from 0 to 18446744073709551615";
         }
         request.seed = seed;
         return std::nullopt;
       }},
  };
}

std::optional<std::string> ParseGenerateRequest(std::span<const std::string_view> args,
                                                GenerateRequest& request) {
  const auto options = GenerateOptions(request);
  if (auto error = ParseOptions(args, options)) {
    return error;
  }
  // This is checked after all options, so --row may appear anywhere; with no arguments at all,
  // this is the error returned.
  if (request.row == nullptr) {
    return "--row is required (one of " + RowNames() + ")";
  }
  return std::nullopt;
}

std::string FormatProblemTable(const ProblemStore& store) {
  std::string out;
  // Reserves about 64 characters per row. A negative ProblemCount reserves nothing, and the loop
  // below then does not run.
  out.reserve(static_cast<std::size_t>(std::max(store.ProblemCount, 0)) * 64);
  char buffer[16];
  // Rows are numbered from 1 through ProblemCount inclusive, as row(n) is called here.
  for (std::int32_t n = 1; n <= store.ProblemCount; ++n) {
    const ProblemRow& row = store.table.row(n);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) {
        out += ',';
      }
      const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, row[i]);
      out.append(buffer, end);
    }
    out += '\n';
  }
  return out;
}

void GenerateSet(const GenerateRequest& request, ProblemStore& store, RandomSource& random) {
  // The optional seed is passed on as given, so an absent --seed reaches the random source unset.
  // It is set before the generator draws any number.
  random.setFixedSeed(request.seed);
  // NoStatusMark takes the generator's status changes, so nothing is shown while generating.
  NoStatusMark mark;
  TableContext ctx{store, random, mark};
  request.row->generate(request.settings, ctx);
}

// The view refers to a string literal, which lasts for the whole program, so a caller may keep it.
std::string_view UsageText() {
  return R"(Usage:
  torimoa                      start the window
  torimoa generate --row ROW [OPTIONS]
                               make one set of problems and print its rows as CSV
  torimoa print --row ROW [OPTIONS] [--answers] [--page SIZE]
                [--pdf FILE | --printer NAME]
                               make one set and print its worksheets
  torimoa glyphs --png FILE [--cell N] [--window FILE]
                               draw every glyph picture into one PNG, a
                               labelled grid with cells N pixels square
                               (default 200, 24 to 1000); --window draws the
                               window's tiles and the application icon
  torimoa --help               show this text

ROW is one of
  int-addsub   int-muldiv   int-mixed      integers
  frac-addsub  frac-muldiv  frac-mixed     mixed-number fractions
  dec-addsub   dec-muldiv   dec-mixed      decimals

Options (the window's settings; defaults as the window starts):
  --per-sheet P        problems per sheet, as set by a count button (30)
  --sheets S           number of sheets (1)
  --max-int N          largest integer (1000)
  --max-den N          largest denominator, 10 to 99 (36)
  --max-whole N        largest whole part of a fraction, 10 to 99 (25)
  --addsub-places 1|2  decimal places of decimal addition and subtraction (2)
  --muldiv-places 2|4  decimal places of decimal multiplication and division (2)
  --seed N             the same set every time; without it every run differs

Print options:
  --answers            answers in the band at the bottom of every sheet
  --page SIZE          A4, B5 (JIS), A3, Letter or Legal, portrait (A4)
  --pdf FILE           all sheets into one PDF file, a page per sheet
  --printer NAME       a print queue, one print job per sheet
                       (without --pdf or --printer: the default printer)

generate writes rows 1 to the number of problems made, one line per row, its
16 slots as comma-separated integers. print makes the same set for the same
--seed and prints --sheets sheets of --per-sheet problems; on a terminal it
reports each sheet as it goes. An unusable command line gives a one-line
error and exit status 2; a set without problems, an unknown printer, a
printer that refuses the job or a file that cannot be written gives a
one-line error and exit status 1.
)";
}

}  // namespace torimoa
