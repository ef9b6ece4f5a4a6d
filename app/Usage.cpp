/*
 * Builds the whole help text as one string from the command-line tables: a synopsis per word with
 * its summary in a column, the generator rows grouped by number kind, each option group with its
 * description, range and default, then a closing paragraph. Layout rests on two helpers. Flow
 * wraps space-separated pieces within kHelpWidth and leaves the last line open. AppendInColumn
 * either continues that open line at a column or starts a new line, then closes it. Ranges and
 * defaults are read from the settings tables and from default-constructed Settings, PrintRequest
 * and GlyphsRequest, so the help follows the values the code uses.
 */
#include "Usage.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "GeneratorRows.h"
#include "GlyphsRequest.h"
#include "PrintRequest.h"

namespace torimoa {
namespace {

// Both columns are positions counted from the start of a line; a line that already reaches within
// two spaces of one sends the text to a line of its own.
constexpr std::size_t kSummaryColumn = 31;  // where a word's summary starts
constexpr std::size_t kOptionColumn = 23;   // where an option's description starts
constexpr std::size_t kIndent = 2;

// Splits on single spaces and drops empty words, so "a  b" gives {"a", "b"} and leading or
// trailing spaces give nothing.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    // A missing space gives npos, clamped to the end; start then passes the end and the loop
    // stops.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) {
      words.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

// Appends `lead`, then the pieces joined by spaces and wrapped within
// kHelpWidth; a continued line starts `hang` spaces in. The last line is
// left open, without its newline.
void Flow(std::string& out, std::string lead, std::size_t hang,
          std::span<const std::string> pieces) {
  std::string line = std::move(lead);
  bool lineHasPiece = false;
  for (const std::string& piece : pieces) {
    // A line without a piece always takes the next one, even past the width, so a lead never
    // stands alone and an overlong piece gets a line to itself.
    const bool fits = line.size() + (lineHasPiece ? 1 : 0) + piece.size() <= kHelpWidth;
    if (lineHasPiece && !fits) {
      out += line + '\n';
      // Continued lines carry only the hang, not the lead.
      line.assign(hang, ' ');
      lineHasPiece = false;
    }
    if (lineHasPiece) {
      line += ' ';
    }
    line += piece;
    lineHasPiece = true;
  }
  out += line;
}

// Puts `text` in the column that starts at `column`: on the open last line of
// `out` when that ends two spaces short of it, otherwise on a line of its own.
void AppendInColumn(std::string& out, std::size_t column, std::string_view text) {
  const std::size_t newline = out.rfind('\n');
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  std::string lead;
  // The +2 keeps at least two spaces before the column. With column 23, an open line "  --seed N"
  // (10 characters) gives 12 <= 23, so it is cut from `out` and becomes the lead padded to 23; a
  // 22-character line gives 24 and the text goes below.
  if (out.size() - lineStart + 2 <= column) {
    lead = out.substr(lineStart);
    out.erase(lineStart);
  } else {
    out += '\n';
  }
  // On the new-line branch the lead is empty, so this is just the column's spaces.
  lead.resize(column, ' ');
  Flow(out, std::move(lead), column, SplitWords(text));
  out += '\n';
}

// For example "--cell N"; an option with choices but no value name shows them joined by '|', and a
// flag shows its name alone.
std::string OptionWithValue(const CommandOption& entry) {
  std::string text = Dashed(entry.id);
  if (TakesValue(entry)) {
    text += ' ' + ValueName(entry);
  }
  return text;
}

void AppendSynopsis(std::string& out, const CommandWord& word) {
  std::string lead = std::string(kIndent, ' ') + "torimoa";
  if (!word.name.empty()) {
    lead += ' ';
    lead += word.name;
  }
  // Continued pieces line up one space past "torimoa word", under the first piece.
  const std::size_t hang = lead.size() + 1;
  std::vector<std::string> pieces;
  bool optionsShown = false;
  // Options of the word's groups, in table order. All InOptions entries collapse into one
  // "[OPTIONS]" where the first appears. OrPrevious reopens a preceding bracket: "[--pdf FILE]"
  // then --printer gives "[--pdf FILE | --printer NAME]".
  for (const CommandOption& entry : kOptions) {
    if (!WordTakes(word.word, entry.group)) {
      continue;
    }
    switch (entry.synopsis) {
      case Synopsis::Named:
        pieces.push_back(OptionWithValue(entry));
        break;
      case Synopsis::InOptions:
        if (!optionsShown) {
          pieces.emplace_back("[OPTIONS]");
          optionsShown = true;
        }
        break;
      case Synopsis::Bracketed:
        pieces.push_back('[' + OptionWithValue(entry) + ']');
        break;
      case Synopsis::OrPrevious:
        if (!pieces.empty() && pieces.back().ends_with(']')) {
          pieces.back().pop_back();
          pieces.back() += " | " + OptionWithValue(entry) + ']';
        } else {
          pieces.push_back('[' + OptionWithValue(entry) + ']');
        }
        break;
    }
  }
  // A word without options gets no trailing space, so its summary is placed from the bare name.
  Flow(out, pieces.empty() ? lead : lead + ' ', hang, pieces);
  AppendInColumn(out, kSummaryColumn, word.summary);
}

std::string_view KindInWords(NumberKind kind) {
  switch (kind) {
    case NumberKind::Integer:
      return "integers";
    case NumberKind::Fraction:
      return "mixed-number fractions";
    case NumberKind::Decimal:
      return "decimals";
  }
  return "";
}

// The rows by number kind, a line for each kind, the names in columns.
void AppendRows(std::string& out) {
  out += ValueName(Option(OptionId::Row)) + " is one of\n";
  // nameWidth is the longest row name, perKind the most rows of any one kind; kinds keep the order
  // they first appear in kGeneratorRows.
  std::size_t nameWidth = 0;
  std::size_t perKind = 0;
  std::vector<NumberKind> kinds;
  for (const GeneratorRow& row : kGeneratorRows) {
    nameWidth = std::max(nameWidth, row.name.size());
    if (std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end()) {
      kinds.push_back(row.kind);
    }
  }
  for (const NumberKind kind : kinds) {
    const auto count = std::count_if(kGeneratorRows.begin(), kGeneratorRows.end(),
                                     [kind](const GeneratorRow& row) { return row.kind == kind; });
    perKind = std::max(perKind, static_cast<std::size_t>(count));
  }
  // Each name takes nameWidth plus two spaces, so every kind's words start one past the fullest
  // kind's names: width 3 and at most 4 per kind give 2 + 4 * 5 + 1 = 23.
  const std::size_t column = kIndent + perKind * (nameWidth + 2) + 1;
  for (const NumberKind kind : kinds) {
    std::string line(kIndent, ' ');
    for (const GeneratorRow& row : kGeneratorRows) {
      if (row.kind == kind) {
        line += row.name;
        line.resize(line.size() + nameWidth + 2 - row.name.size(), ' ');
      }
    }
    line.resize(column, ' ');
    out += line;
    out += KindInWords(kind);
    out += '\n';
  }
}

// "5, 10, 20 or 30 for integers; 5, 10 or 20 for ...", from the rows' buttons.
std::string CountsByKind() {
  // Rows whose count text is equal share a group, in first-seen order, and each kind is named once
  // per group.
  std::vector<std::pair<std::string, std::vector<std::string_view>>> groups;
  for (const GeneratorRow& row : kGeneratorRows) {
    const std::string counts = CountsOf(row);
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&counts](const auto& g) { return g.first == counts; });
    if (group == groups.end()) {
      group = groups.insert(groups.end(), {counts, {}});
    }
    const std::string_view kind = KindInWords(row.kind);
    if (std::find(group->second.begin(), group->second.end(), kind) == group->second.end()) {
      group->second.push_back(kind);
    }
  }
  std::string text;
  for (const auto& [counts, kinds] : groups) {
    // Two groups A and B give "A for integers and decimals; B for mixed-number fractions".
    text += (text.empty() ? "" : "; ") + counts + " for " + JoinWords(kinds, ", ", " and ");
  }
  return text;
}

std::string Item(std::span<const std::string_view> choices, std::int32_t item) {
  // A value outside the choices, including a negative one that wraps to a huge index, prints as
  // its number; a setting without choices always does.
  const auto i = static_cast<std::size_t>(item);
  return i < choices.size() ? std::string(choices[i]) : std::to_string(item);
}

// The value an option takes when it is not given, as the help shows it.
std::optional<std::string> DefaultOf(OptionId id) {
  const CommandOption& entry = Option(id);
  // Checked before the settings fields, so this text, which adds print's rule, is the one shown.
  if (id == OptionId::PerSheet) {
    return std::to_string(Settings{}.perSheet) + "; print: the row's largest";
  }
  for (const SettingField& setting : kSettingFields) {
    if (setting.id == id) {
      // Each setting's default is read through its member pointer from a default Settings.
      return Item(entry.choices, Settings{}.*setting.field);
    }
  }
  if (id == OptionId::Page) {
    // The default paper's enumerator indexes kPaperNames, the option's choices.
    return Item(entry.choices, static_cast<std::int32_t>(PrintRequest{}.paper));
  }
  if (id == OptionId::Cell) {
    return std::to_string(GlyphsRequest{}.cell);
  }
  // No default: the help adds no parentheses.
  return std::nullopt;
}

// The values an option takes, where its value name does not show them.
std::string RangeOf(OptionId id) {
  const CommandOption& entry = Option(id);
  // Choices are listed only when a value name hides them; without one, ValueName already shows
  // them.
  if (!entry.valueName.empty() && !entry.choices.empty()) {
    // Each result starts with ": " or ", ", so it joins the help text directly.
    return ": " + JoinWords(entry.choices, ", ", " or ");
  }
  for (const SettingField& setting : kSettingFields) {
    if (setting.id == id && setting.limits) {
      return ", " + std::to_string(setting.limits->low) + " to " +
             std::to_string(setting.limits->high);
    }
  }
  if (id == OptionId::Cell) {
    return ", " + std::to_string(kMinCell) + " to " + std::to_string(kMaxCell);
  }
  if (id == OptionId::PerSheet) {
    return ": " + CountsByKind();
  }
  if (id == OptionId::Sheets) {
    return ", for print " + std::to_string(kFewestSheets) + " to " + std::to_string(kMostSheets);
  }
  return "";
}

std::string_view GroupHeading(OptionGroup group) {
  switch (group) {
    case OptionGroup::Settings:
      return "Options (the window's settings; defaults as the window starts):";
    case OptionGroup::Print:
      return "Print options:";
    case OptionGroup::Glyphs:
      return "Glyphs options:";
  }
  return "";
}

void AppendOptions(std::string& out, OptionGroup group) {
  out += GroupHeading(group);
  out += '\n';
  for (const CommandOption& entry : kOptions) {
    if (entry.group != group) {
      continue;
    }
    std::string text = std::string(entry.help) + RangeOf(entry.id);
    if (const auto value = DefaultOf(entry.id)) {
      text += " (" + *value + ")";
    }
    // A long option with its value can reach past kOptionColumn; its text then starts on the next
    // line.
    out += std::string(kIndent, ' ') + OptionWithValue(entry);
    AppendInColumn(out, kOptionColumn, text);
  }
}

}  // namespace

std::string UsageText() {
  std::string out = "Usage:\n";
  for (const CommandWord& word : kWords) {
    AppendSynopsis(out, word);
  }
  out += '\n';
  AppendRows(out);
  for (const OptionGroup group : {OptionGroup::Settings, OptionGroup::Print, OptionGroup::Glyphs}) {
    out += '\n';
    AppendOptions(out, group);
  }
  out += '\n';
  // The closing paragraph wraps at the full width with no hang, and its open last line is closed
  // just after.
  Flow(out, "", 0,
       SplitWords("generate writes rows 1 to the number of problems made, one line per row, its " +
                  std::to_string(kSlotCount) +
                  " slots as comma-separated integers. print makes the same set for the same "
                  "--seed and prints --sheets sheets of --per-sheet problems; on a terminal it "
                  "reports each sheet as it goes. glyphs draws with --png every glyph picture, its "
                  "index above it, and with --window what the window shows. An unusable command "
                  "line gives a one-line error and exit status 2; a set without problems, an "
                  "unknown printer, a printer that refuses the job or a file that cannot be "
                  "written gives a one-line error and exit status 1, a printer failure with "
                  "the sheets sent before it. print brings --max-den and --max-whole into their "
                  "range with a warning, and warns when too few problems fit the settings to "
                  "fill a sheet without repeats and when the queue is stopped; generate takes "
                  "the window's settings as they are. Files are written like a shell "
                  "redirection that never leaves half a file: a file is replaced only once "
                  "complete, keeping its permissions, a symbolic link keeps pointing at it, and "
                  "a device or FIFO is written in place; - is standard output. The words use "
                  "Qt's offscreen platform unless QT_QPA_PLATFORM names another."));
  out += '\n';
  return out;
}

}  // namespace torimoa
