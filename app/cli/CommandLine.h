#pragma once

// The command-line words that work without a window: one table of their
// options, read by the parser, the error messages and the help alike. The
// options that set a press request's fields take their names, help and
// choices from the engine's table of fields (RequestFields.h), and their
// values go to the engine's reader of requests; the rest (paper, files, the
// glyphs word) are the command line's own. QCommandLineParser splits the
// arguments inside CommandLine.cpp; this header is plain C++.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratorRows.h"
#include "PressRequest.h"
#include "RequestFields.h"

namespace torimoa {

// Exit status for a command line the program cannot take.
inline constexpr int kUsageError = 2;

// The options of every word. The enumerators index kOptions.
enum class OptionId {
  Row,
  PerSheet,
  Sheets,
  MaxInt,
  Digits,
  MaxDen,
  MaxWhole,
  AddSubPlaces,
  MulDivPlaces,
  Seed,
  Answers,
  AnswerKey,
  FromLink,
  Page,
  Landscape,
  Pdf,
  Printer,
  Png,
  Cell,
  Window,
  Icons,
};
inline constexpr std::size_t kOptionCount = 21;

// Which words take an option; the help lists each group under a heading.
enum class OptionGroup {
  Settings,  // the window's settings: generate and print
  Print,     // print only: answers, paper and where the sheets go
  Glyphs,    // the glyphs word
};

// How a word's synopsis in the help shows an option.
enum class Synopsis {
  Named,       // "--row ROW": the word is used with it
  Bracketed,   // "[--answers]"
  OrPrevious,  // "| --printer NAME", inside the previous option's brackets
  InOptions,   // summed up with others as "[OPTIONS]"
};

// The page sizes the print word offers, in the order of kPaperNames: the
// window's A4, B5, A3, B4 and A5, then the American sizes. B5 and B4 are the
// JIS sizes (182 x 257 mm, 257 x 364 mm) that Japanese schools and printer
// drivers mean by those names.
enum class PaperSize { A4, B5, A3, B4, A5, Letter, Legal };
inline constexpr std::array<std::string_view, 7> kPaperNames{"A4", "B5",     "A3",   "B4",
                                                             "A5", "Letter", "Legal"};

struct CommandOption {
  OptionId id = OptionId::Row;
  OptionGroup group = OptionGroup::Settings;
  std::string_view name;  // what follows "--"
  // The value's name in the help ("N", "FILE"). Empty: the choices joined by
  // '|' stand for it, or, without choices, the option is a flag.
  std::string_view valueName;
  Synopsis synopsis = Synopsis::InOptions;
  std::string_view help;  // what it does; ranges and defaults are added from the code
  std::span<const std::string_view> choices = {};  // the only values taken; empty: any
  // The press request's field it sets, if any; its value goes to the
  // engine's reader.
  std::optional<FieldId> field = std::nullopt;
};

// The option of a press request's field, as the engine's table describes it.
constexpr CommandOption FieldOption(OptionId id, OptionGroup group, Synopsis synopsis,
                                    FieldId field) {
  const RequestField& f = FieldOf(field);
  return {id, group, f.option, f.valueName, synopsis, f.help, f.choices, field};
}

inline constexpr std::array<CommandOption, kOptionCount> kOptions{{
    FieldOption(OptionId::Row, OptionGroup::Settings, Synopsis::Named, FieldId::Row),
    FieldOption(OptionId::PerSheet, OptionGroup::Settings, Synopsis::InOptions, FieldId::PerSheet),
    FieldOption(OptionId::Sheets, OptionGroup::Settings, Synopsis::InOptions, FieldId::Sheets),
    FieldOption(OptionId::MaxInt, OptionGroup::Settings, Synopsis::InOptions, FieldId::MaxInteger),
    FieldOption(OptionId::Digits, OptionGroup::Settings, Synopsis::InOptions,
                FieldId::AddSubDigits),
    FieldOption(OptionId::MaxDen, OptionGroup::Settings, Synopsis::InOptions,
                FieldId::MaxDenominator),
    FieldOption(OptionId::MaxWhole, OptionGroup::Settings, Synopsis::InOptions, FieldId::MaxWhole),
    FieldOption(OptionId::AddSubPlaces, OptionGroup::Settings, Synopsis::InOptions,
                FieldId::AddSubPlaces),
    FieldOption(OptionId::MulDivPlaces, OptionGroup::Settings, Synopsis::InOptions,
                FieldId::MulDivPlaces),
    FieldOption(OptionId::Seed, OptionGroup::Settings, Synopsis::InOptions, FieldId::Seed),
    FieldOption(OptionId::Answers, OptionGroup::Print, Synopsis::Bracketed, FieldId::Answers),
    FieldOption(OptionId::AnswerKey, OptionGroup::Print, Synopsis::Bracketed, FieldId::AnswerKey),
    {OptionId::FromLink, OptionGroup::Print, "from-link", "URL", Synopsis::Bracketed,
     "the press a link of the browser page or the window gives: its row, settings, answers "
     "and set number, in place of those options; a part it cannot use takes its default, with "
     "a warning"},
    {OptionId::Page, OptionGroup::Print, "page", "SIZE", Synopsis::Bracketed,
     "the paper (B5 and B4 are the JIS sizes)", kPaperNames},
    {OptionId::Landscape, OptionGroup::Print, "landscape", "", Synopsis::Bracketed,
     "the paper turned sideways (portrait without it)"},
    {OptionId::Pdf, OptionGroup::Print, "pdf", "FILE", Synopsis::Bracketed,
     "all sheets into one PDF file, a page per sheet; - for standard output"},
    {OptionId::Printer, OptionGroup::Print, "printer", "NAME", Synopsis::OrPrevious,
     "a print queue, one print job per sheet (without --pdf or --printer: the default "
     "printer)"},
    {OptionId::Png, OptionGroup::Glyphs, "png", "FILE", Synopsis::Named,
     "every glyph picture in a labelled grid, one PNG file"},
    {OptionId::Cell, OptionGroup::Glyphs, "cell", "N", Synopsis::Bracketed,
     "the side of a grid cell in pixels"},
    {OptionId::Window, OptionGroup::Glyphs, "window", "FILE", Synopsis::Bracketed,
     "the window's tiles where the window shows them and the application icon at every "
     "size, one PNG file"},
    {OptionId::Icons, OptionGroup::Glyphs, "icons", "DIR", Synopsis::Bracketed,
     "the application icon for the desktop's icon theme: torimoa-SIZE.png at every theme "
     "size and the scalable torimoa.svg, written into DIR (made if missing)"},
}};

constexpr const CommandOption& Option(OptionId id) {
  return kOptions[static_cast<std::size_t>(id)];
}

// The items with `between` between them and `beforeLast` before the last.
std::string JoinWords(std::span<const std::string_view> items, std::string_view between,
                      std::string_view beforeLast);

// "--name", as the user types it.
std::string Dashed(OptionId id);

// The name of an option's value in the help: "N", or "1|2" for choices.
std::string ValueName(const CommandOption& entry);

constexpr bool TakesValue(const CommandOption& entry) {
  return !entry.valueName.empty() || !entry.choices.empty();
}

// The command-line words, in the order the help shows them.
enum class Word { Window, Generate, Print, Glyphs, Help, Version };

inline constexpr std::array<OptionGroup, 1> kGenerateGroups{OptionGroup::Settings};
inline constexpr std::array<OptionGroup, 2> kPrintGroups{OptionGroup::Settings, OptionGroup::Print};
inline constexpr std::array<OptionGroup, 1> kGlyphsGroups{OptionGroup::Glyphs};

struct CommandWord {
  Word word;
  std::string_view name;  // after "torimoa"; empty for the window
  std::span<const OptionGroup> groups;
  std::string_view summary;  // what it does, for the help
};

inline constexpr std::array<CommandWord, 6> kWords{{
    {Word::Window, "", {}, "start the window"},
    {Word::Generate, "generate", kGenerateGroups,
     "make a set of problems and print its rows as CSV"},
    {Word::Print, "print", kPrintGroups, "make a set and print its worksheets"},
    {Word::Glyphs, "glyphs", kGlyphsGroups, "draw the glyph pictures into PNG files"},
    {Word::Help, "--help", {}, "show this text, or after a word only that word's usage"},
    {Word::Version, "--version", {}, "show the program's name and version"},
}};

constexpr const CommandWord& WordOf(Word word) {
  return kWords[static_cast<std::size_t>(word)];
}

bool WordTakes(Word word, OptionGroup group);

// The short form of --help, at the start of the command line or after a word.
inline constexpr std::string_view kShortHelp = "-h";

// Whether the arguments after a word ask for its help: --help or -h given as
// an option, not as another option's value nor after "--".
bool AsksForHelp(std::span<const std::string_view> args, Word word);

// What the command line gave for one option: whether it was given, and every
// value in the order given, each exactly the bytes of its argument (a file
// name keeps whatever encoding it came in).
struct GivenOption {
  bool given = false;
  std::vector<std::string> values;
};
using GivenOptions = std::array<GivenOption, kOptionCount>;

constexpr const GivenOption& Given(const GivenOptions& options, OptionId id) {
  return options[static_cast<std::size_t>(id)];
}

// Splits the arguments after a word into its options. An error message when
// an option is unknown, a value is missing or not wanted, or an argument is
// not an option at all. The values are not checked here.
std::optional<std::string> ReadWordOptions(std::span<const std::string_view> args, Word word,
                                           GivenOptions& given);

// A piece of the command line in an error message, in quotes, with control
// characters (and backslashes) escaped, so that the message stays one line
// and nothing in it steers the terminal.
std::string Quoted(std::string_view argument);

// The file name that stands for standard output in --pdf, --png and --window.
inline constexpr std::string_view kStandardOutputName = "-";

// A file given on the command line, as messages name it: quoted, or
// "standard output".
std::string FileInMessages(std::string_view path);

// Checked readers of one value; an error message names the option.
std::optional<std::string> ReadChoice(OptionId id, std::string_view value, std::size_t& item);
std::optional<std::string> ReadFileName(OptionId id, std::string_view value, std::string& out);

// Hands the values of the options that set a press request's fields to
// `reader`, option by option in the table's order and each option's values in
// the order given (the last winning). The engine's message when one is
// refused, its values escaped for a terminal.
std::optional<std::string> ReadRequestOptions(const GivenOptions& given, RequestReader& reader);

// The reader's checks of the whole request (a row, a count its buttons
// offer …), its message escaped likewise.
std::optional<std::string> FinishRequest(RequestReader& reader);

// Parses the generate word's options, which take the window's settings as
// its fields read them; an error message on failure.
std::optional<std::string> ParseGenerateRequest(std::span<const std::string_view> args,
                                                PressRequest& request);

}  // namespace torimoa
