/*
 * Builds the plain help, each word's usage and the roff manual page from the shared word, option
 * and row tables, so all three describe the same commands. The plain help is laid out by Flow and
 * AppendInColumn, which wrap words at kHelpWidth and put descriptions in fixed columns. The manual
 * page passes the same texts through Roff and RoffPiece, which escape roff's special characters
 * and set options bold and value names italic. SynopsisPieces, OptionText and Notes feed both
 * outputs.
 */
#include "Usage.h"
#include "UsageLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "GeneratorRows.h"
#include "GlyphsRequest.h"
#include "PrintRequest.h"
#include "ProgramInfo.h"
#include "Workbench.h"

namespace torimoa {
namespace {

// Columns count from the start of the line. A lead that comes within two characters of its column
// pushes the text onto a line of its own (see AppendInColumn).
constexpr std::size_t kSummaryColumn = 31;  // where a word's summary starts
constexpr std::size_t kOptionColumn = 23;   // where an option's description starts
constexpr std::size_t kIndent = 2;

// The option groups in the order the help lists them.
constexpr std::array<OptionGroup, 3> kOptionGroups{OptionGroup::Settings, OptionGroup::Print,
                                                   OptionGroup::Glyphs};

}  // namespace

// --- what the help and both manual pages share (UsageLayout.h) ---

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // Splits on single spaces, and empty words are dropped. Example "a  b": start 0 gives "a" and
  // start 2 finds the space at 2 and adds nothing. Start 3 then reaches the end and gives "b".
  while (start < text.size()) {
    // Past the last space find returns npos, which min clamps to the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) {
      words.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

std::string OptionWithValue(const CommandOption& entry) {
  std::string text = Dashed(entry.id);
  if (TakesValue(entry)) {
    text += ' ' + ValueName(entry);
  }
  return text;
}

std::vector<std::string> SynopsisPieces(const CommandWord& word) {
  std::vector<std::string> pieces;
  bool optionsShown = false;
  // Walks kOptions in table order, keeping only the groups the word takes; each entry's synopsis
  // style decides how it shows.
  for (const CommandOption& entry : kOptions) {
    if (!WordTakes(word.word, entry.group)) {
      continue;
    }
    switch (entry.synopsis) {
      case Synopsis::Named:
        pieces.push_back(OptionWithValue(entry));
        break;
      case Synopsis::InOptions:
        // All InOptions entries share one [OPTIONS] piece, placed where the first of them comes.
        if (!optionsShown) {
          pieces.emplace_back("[OPTIONS]");
          optionsShown = true;
        }
        break;
      case Synopsis::Bracketed:
        pieces.push_back('[' + OptionWithValue(entry) + ']');
        break;
      case Synopsis::OrPrevious:
        // An alternative joins a bracketed piece before it: "[A]" followed by B becomes "[A | B]".
        // Without a bracketed piece before it, it gets brackets of its own.
        if (!pieces.empty() && pieces.back().ends_with(']')) {
          pieces.back().pop_back();
          pieces.back() += " | " + OptionWithValue(entry) + ']';
        } else {
          pieces.push_back('[' + OptionWithValue(entry) + ']');
        }
        break;
    }
  }
  return pieces;
}

namespace {

// The choice of that item, as the command line names it.
std::string Item(std::span<const std::string_view> choices, std::int32_t item) {
  // A negative item wraps to a huge size_t, so it, like one past the choices, is shown as the
  // number itself.
  const auto i = static_cast<std::size_t>(item);
  return i < choices.size() ? std::string(choices[i]) : std::to_string(item);
}

}  // namespace

std::optional<std::string> DefaultValue(OptionId id) {
  const CommandOption& entry = Option(id);
  // Answered from a default Settings before the field lookup, whatever the entry's field holds.
  if (id == OptionId::PerSheet) {
    return std::to_string(Settings{}.perSheet);
  }
  if (entry.field) {
    if (const auto value = FieldDefault(*entry.field)) {
      return Item(entry.choices, *value);
    }
    return std::nullopt;
  }
  // Page and cell defaults come from default-constructed requests, so the help follows those
  // structs.
  if (id == OptionId::Page) {
    return Item(entry.choices, static_cast<std::int32_t>(PrintRequest{}.paper));
  }
  if (id == OptionId::Cell) {
    return std::to_string(GlyphsRequest{}.cell);
  }
  return std::nullopt;
}

// Backslash and hyphen are escaped so roff prints them literally.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // A line starting with a dot or apostrophe would be read as a request, so a zero-width character
  // is put before it. Only the text's start is checked.
  if (out.starts_with('.') || out.starts_with('\'')) {
    out.insert(0, "\\&");
  }
  return out;
}

// Each space-separated token keeps its brackets plain, with its core bold when it starts with --
// and italic otherwise, and a lone | stays plain. Example: "[--sheets N]" gives "[" and bold
// --sheets, then italic N and "]", joined by roff's unbreakable space.
std::string RoffPiece(std::string_view piece) {
  std::string out;
  for (const std::string& token : SplitWords(piece)) {
    std::string_view core = token;
    const std::size_t open = core.find_first_not_of('[');
    const std::size_t close = core.find_last_not_of(']');
    // A token of brackets only is copied as it stands.
    if (open == std::string_view::npos) {
      out += token;
    } else {
      // The core runs from the first non-bracket to the last; e.g. "N]" gives open 0, close 0 and
      // core "N".
      core = core.substr(open, close + 1 - open);
      out += std::string(open, '[');
      if (core == "|") {
        out += "|";
      } else {
        out += (core.starts_with("--") ? "\\fB" : "\\fI") + Roff(core) + "\\fR";
      }
      // The size minus one minus close counts the trailing brackets: one for "N]".
      out += std::string(token.size() - 1 - close, ']');
    }
    out += "\\ ";
  }
  if (!out.empty()) {
    // Cuts the unbreakable space after the last token, which is two characters.
    out.resize(out.size() - 2);
  }
  return out;
}

std::string RoffCommand(const CommandWord& word) {
  // A word with an empty name is the bare command.
  return "\\fBtorimoa" + (word.name.empty() ? "" : " " + Roff(word.name)) + "\\fR";
}

std::string RoffSynopsis() {
  std::string out;
  for (const CommandWord& word : kWords) {
    out += RoffCommand(word);
    for (const std::string& piece : SynopsisPieces(word)) {
      out += ' ' + RoffPiece(piece);
    }
    // Each word's synopsis ends with a forced break, so the synopses stack one per line.
    out += "\n.br\n";
  }
  return out;
}

namespace {

// Appends `lead`, then the pieces joined by spaces and wrapped within
// kHelpWidth; a continued line starts `hang` spaces in. The last line is
// left open, without its newline.
void Flow(std::string& out, std::string lead, std::size_t hang,
          std::span<const std::string> pieces) {
  // The lead counts toward the width but is not a piece, so the first piece always follows it. A
  // piece breaks the line only when the line already holds one and it would pass kHelpWidth. A
  // single overlong piece overruns the width on a line of its own.
  std::string line = std::move(lead);
  bool lineHasPiece = false;
  for (const std::string& piece : pieces) {
    // The joining space is counted only when a piece comes before it.
    const bool fits = line.size() + (lineHasPiece ? 1 : 0) + piece.size() <= kHelpWidth;
    if (lineHasPiece && !fits) {
      out += line + '\n';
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
  // Only the open last line of out is measured.
  const std::size_t newline = out.rfind('\n');
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  std::string lead;
  // With column 23, an open line of 21 characters gives 23 <= 23 and is taken back and padded;
  // with 22 characters the text starts on a new line.
  if (out.size() - lineStart + 2 <= column) {
    lead = out.substr(lineStart);
    out.erase(lineStart);
  } else {
    out += '\n';
  }
  // Pads with spaces up to the column. A taken-back lead is at most two short of it, so this never
  // cuts text.
  lead.resize(column, ' ');
  Flow(out, std::move(lead), column, SplitWords(text));
  out += '\n';
}

void AppendSynopsis(std::string& out, const CommandWord& word) {
  std::string lead = std::string(kIndent, ' ') + "torimoa";
  if (!word.name.empty()) {
    lead += ' ';
    lead += word.name;
  }
  // Continued lines hang one past the command name, under the first piece.
  const std::size_t hang = lead.size() + 1;
  const std::vector<std::string> pieces = SynopsisPieces(word);
  // There is no trailing space when the word has no pieces. The summary then goes in
  // kSummaryColumn, on the synopsis's last line or a new one.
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

// The rows' names by number kind, the kinds in the order the table first
// names them.
struct RowsOfKind {
  NumberKind kind;
  std::vector<std::string_view> names;
};
// Kinds keep the order of their first row in kGeneratorRows, and names keep table order within
// each kind.
std::vector<RowsOfKind> RowsByKind() {
  std::vector<RowsOfKind> kinds;
  for (const GeneratorRow& row : kGeneratorRows) {
    auto same = std::find_if(kinds.begin(), kinds.end(),
                             [&row](const RowsOfKind& k) { return k.kind == row.kind; });
    if (same == kinds.end()) {
      same = kinds.insert(kinds.end(), {row.kind, {}});
    }
    same->names.push_back(row.name);
  }
  return kinds;
}

// The rows by number kind, a line for each kind, the names in columns.
void AppendRows(std::string& out) {
  out += ValueName(Option(OptionId::Row)) + " is one of\n";
  const std::vector<RowsOfKind> kinds = RowsByKind();
  std::size_t nameWidth = 0;
  std::size_t perKind = 0;
  for (const RowsOfKind& kind : kinds) {
    // Widest name and largest count of names across all kinds, so every kind's line aligns alike.
    perKind = std::max(perKind, kind.names.size());
    for (const std::string_view name : kind.names) {
      nameWidth = std::max(nameWidth, name.size());
    }
  }
  // Example: names up to 10 characters, at most 3 per kind: 2 + 3 * 12 + 1 = 39, one past the
  // widest padded line.
  const std::size_t column = kIndent + perKind * (nameWidth + 2) + 1;
  for (const RowsOfKind& kind : kinds) {
    std::string line(kIndent, ' ');
    for (const std::string_view name : kind.names) {
      line += name;
      // Pads each name to the widest name plus two spaces.
      line.resize(line.size() + nameWidth + 2 - name.size(), ' ');
    }
    line.resize(column, ' ');
    out += line;
    out += KindInWords(kind.kind);
    out += '\n';
  }
}

// "5, 10, 20 or 30 for integers; 5, 10 or 20 for ...", from the rows' buttons.
std::string CountsByKind() {
  // Rows are grouped by the text of their offered counts, and groups keep the order of first
  // appearance. Each kind is listed once per group, so kinds with the same counts share a clause.
  std::vector<std::pair<std::string, std::vector<std::string_view>>> groups;
  for (const GeneratorRow& row : kGeneratorRows) {
    const std::string counts = OfferedCounts(row);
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
    text += (text.empty() ? "" : "; ") + counts + " for " + JoinWords(kinds, ", ", " and ");
  }
  return text;
}

// The value an option takes when it is not given, as the help shows it.
std::optional<std::string> DefaultOf(OptionId id) {
  // Appends print's own default to the window's, since print takes the row's largest count when
  // --per-sheet is absent.
  if (id == OptionId::PerSheet) {
    return *DefaultValue(id) + "; print: the row's largest";
  }
  return DefaultValue(id);
}

// The values an option takes, where its value name does not show them.
std::string RangeOf(OptionId id) {
  const CommandOption& entry = Option(id);
  // A named value with choices lists the choices, and a field with limits shows its range. Cell,
  // per-sheet and sheets have ranges of their own; anything else shows none.
  if (!entry.valueName.empty() && !entry.choices.empty()) {
    return ": " + JoinWords(entry.choices, ", ", " or ");
  }
  if (entry.field) {
    if (const auto limits = FieldOf(*entry.field).limits) {
      return ", " + std::to_string(limits->low) + " to " + std::to_string(limits->high);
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

// What an option does, the values it takes and its default.
std::string OptionText(const CommandOption& entry) {
  // Help, range, then the default in parentheses when there is one.
  std::string text = std::string(entry.help) + RangeOf(entry.id);
  if (const auto value = DefaultOf(entry.id)) {
    text += " (" + *value + ")";
  }
  return text;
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
    out += std::string(kIndent, ' ') + OptionWithValue(entry);
    AppendInColumn(out, kOptionColumn, OptionText(entry));
  }
}

// The last paragraph of the help: what the words write and their exit
// status; for one word, only what concerns it.
std::string Notes(std::optional<Word> only = std::nullopt) {
  // With no word every part applies; with one, only that word's parts.
  const auto about = [only](Word word) { return !only || *only == word; };
  std::string text;
  if (about(Word::Generate)) {
    text += "generate writes rows 1 to the number of problems made, one line per row, its " +
            std::to_string(kProblemSlots) +
            " slots as comma-separated integers; a set without problems writes nothing. ";
  }
  if (about(Word::Print)) {
    text +=
        "print makes the same set for the same --seed and prints --sheets sheets of "
        "--per-sheet problems; on a terminal it reports each sheet as it goes. ";
  }
  if (about(Word::Glyphs)) {
    text +=
        "glyphs draws with --png every glyph picture, its index above it, with --window what "
        "the window shows, and with --icons the application icon as the desktop's icon theme "
        "takes it. ";
  }
  text += "An unusable command line gives a one-line error and exit status 2; ";
  // The else branches read *only, which holds a value there, since about(Print) is true whenever
  // only is empty.
  if (about(Word::Print)) {
    text +=
        "a set without problems, an unknown printer, a printer that refuses the job or a "
        "file that cannot be written gives a one-line error and exit status 1, a printer "
        "failure with the sheets sent before it. ";
  } else if (*only == Word::Generate) {
    text += "a standard output that cannot be written gives a one-line error and exit status 1. ";
  } else {
    text += "a file that cannot be written gives a one-line error and exit status 1. ";
  }
  if (about(Word::Print)) {
    text +=
        "print brings --max-den and --max-whole into their range with a warning, and warns "
        "when too few problems fit the settings to fill a sheet without repeats and when the "
        "queue is stopped";
    // With every word listed, the sentence goes on into generate's clause after a semicolon; for
    // print alone it ends here.
    text += only ? ". " : "; ";
  }
  if (about(Word::Generate)) {
    text += "generate takes the window's settings as they are. ";
  }
  if (about(Word::Print) || about(Word::Glyphs)) {
    text +=
        "Files are written like a shell redirection that never leaves half a file: a file is "
        "replaced only once complete, keeping its permissions, a symbolic link keeps pointing "
        "at it, and a device or FIFO is written in place; - is standard output. ";
  }
  // Singular for one word's help, plural for the full help.
  text += only ? "The word uses" : "The words use";
  text += " Qt's offscreen platform unless QT_QPA_PLATFORM names another.";
  return text;
}

}  // namespace

// Every word's synopsis, then the rows, then each group in kOptionGroups order. The notes come
// last, wrapped from column zero.
std::string UsageText() {
  std::string out = "Usage:\n";
  for (const CommandWord& word : kWords) {
    AppendSynopsis(out, word);
  }
  out += '\n';
  AppendRows(out);
  for (const OptionGroup group : kOptionGroups) {
    out += '\n';
    AppendOptions(out, group);
  }
  out += '\n';
  Flow(out, "", 0, SplitWords(Notes()));
  out += '\n';
  return out;
}

std::string UsageText(Word word) {
  const CommandWord& entry = WordOf(word);
  // A word that takes no option groups gets the full help.
  if (entry.groups.empty()) {
    return UsageText();
  }
  std::string out = "Usage:\n";
  AppendSynopsis(out, entry);
  // The row list appears only for a word that takes the settings group.
  if (WordTakes(word, OptionGroup::Settings)) {
    out += '\n';
    AppendRows(out);
  }
  for (const OptionGroup group : entry.groups) {
    out += '\n';
    AppendOptions(out, group);
  }
  out += '\n';
  Flow(out, "", 0, SplitWords(Notes(word)));
  out += '\n';
  return out;
}

std::string VersionText() {
  return std::string(kProgramName) + ' ' + std::string(kProgramVersion) + " (" +
         std::string(kReleaseDate) + ")\n";
}

}  // namespace torimoa

namespace torimoa {
namespace {

// What the help leaves out: the window, which is in Japanese, and how the
// words fit in.
constexpr std::string_view kManualDescription[] = {
    "torimoa prints fill-in-the-blank arithmetic worksheets for pupils. Every problem is an "
    "equation with two terms, an operator, an equals sign and a result, in which one of the "
    "two terms is an empty box for the pupil to fill in. Every sheet has a name field at the "
    "top and, on request, the answers in a band at the bottom. Every mark on a sheet is one "
    "of the program's own hand-drawn glyph pictures.",
    "Without arguments torimoa opens its window, which is in Japanese. Each row of count "
    "buttons stands for a number kind (「整数」 integers, 「分数」 mixed-number "
    "fractions, 「小数」 decimals) and an operation group (addition and subtraction, "
    "multiplication and division, or 「混合」 both mixed). A press of a count button "
    "makes a fresh random set with that many problems per sheet, under the limits set on the "
    "right of the window, and prints 「作 成 枚 数」 sheets of it, each as a print job of "
    "its own. 「答えつき」 adds the answers, 「答えは別の紙に」 numbers the sheets "
    "and prints the answers of the whole run on pages of their own after them, "
    "「印刷前に確認」 shows the sheets "
    "before they are printed, and 「プリンタ設定」 chooses the printer and the paper, "
    "or a PDF file in place of a printer. Without a printer, a press offers to save the "
    "sheets as a PDF file. 「同じ問題でもう一度」 prints the last press again, the same "
    "problems with the same settings, and 「このプリントのリンクをコピー」 copies a link "
    "of the browser page that prints it (see --from-link). The window keeps its "
    "settings, the printer setup and the last press between runs; "
    "「最初の設定にもどす」 puts back the first settings. The window needs a display.",
    "The commands below work without a display: generate makes a set and writes it as "
    "text, print makes a set and prints it onto a print queue or into a PDF file, and glyphs "
    "draws the glyph pictures and the icons.",
};

// Already in roff with its hyphens and backslashes escaped, so ManualPage appends it without
// passing it through Roff.
constexpr std::string_view kManualEnd =
    ".SH ENVIRONMENT\n"
    ".TP\n"
    ".BR DISPLAY \", \" WAYLAND_DISPLAY\n"
    "The display the window opens on. Without either, torimoa says so and ends; the words "
    "need no display.\n"
    ".TP\n"
    ".B QT_QPA_PLATFORM\n"
    "Qt's platform plugin; without a display the words use \\fBoffscreen\\fR.\n"
    ".SH EXAMPLES\n"
    "Two sheets of 20 integer additions and subtractions with answers, into a PDF file:\n"
    ".PP\n"
    ".RS\n.nf\n"
    "torimoa print \\-\\-row int\\-addsub \\-\\-per\\-sheet 20 \\-\\-sheets 2 \\e\n"
    "    \\-\\-answers \\-\\-pdf sheets.pdf\n"
    ".fi\n.RE\n"
    ".PP\n"
    "A class set of 30 numbered sheets without answers, followed by the teacher's answer "
    "key, onto the default printer (a print job per sheet and per key page):\n"
    ".PP\n"
    ".RS\n.nf\n"
    "torimoa print \\-\\-row frac\\-mixed \\-\\-sheets 30 \\-\\-answer\\-key\n"
    ".fi\n.RE\n"
    ".PP\n"
    "A set of fractions as CSV rows, the same set every time:\n"
    ".PP\n"
    ".RS\n.nf\n"
    "torimoa generate \\-\\-row frac\\-mixed \\-\\-seed 7\n"
    ".fi\n.RE\n"
    ".PP\n"
    "The window on a virtual display:\n"
    ".PP\n"
    ".RS\n.nf\n"
    "xvfb\\-run \\-s \"\\-screen 0 1280x800x24\" torimoa\n"
    ".fi\n.RE\n"
    ".SH COPYRIGHT\n"
    "torimoa is free software under the GNU General Public License, version 3 or later.\n"
    ".SH \"SEE ALSO\"\n"
    ".BR lp (1),\n"
    ".BR lpstat (1),\n"
    ".BR xvfb\\-run (1)\n";

}  // namespace

std::string ManualPage() {
  // After the title line, hyphenation is turned off and text is set flush left.
  std::string out = ".TH TORIMOA 1 \"" + std::string(kReleaseDate) + "\" \"torimoa " +
                    std::string(kProgramVersion) + "\" \"User Commands\"\n.nh\n.ad l\n";
  out += ".SH NAME\ntorimoa \\- print fill\\-in\\-the\\-blank arithmetic worksheets\n";
  out += ".SH SYNOPSIS\n" + RoffSynopsis();
  out += ".SH DESCRIPTION\n";
  for (const std::string_view paragraph : kManualDescription) {
    out += Roff(paragraph) + "\n.PP\n";
  }
  // Removes the paragraph break after the last description paragraph, so the next section follows
  // it directly.
  out.erase(out.size() - std::string_view(".PP\n").size());
  out += ".SH COMMANDS\n";
  for (const CommandWord& word : kWords) {
    out += ".TP\n" + RoffCommand(word) + "\n" + Roff(word.summary) + "\n";
  }
  // The value name goes through RoffPiece so it is set in italic as in the options.
  out += ".SH ROWS\n" + RoffPiece(ValueName(Option(OptionId::Row))) +
         " is one of these names, a row of count buttons each:\n";
  for (const RowsOfKind& kind : RowsByKind()) {
    out += ".TP\n\\fB" + Roff(JoinWords(kind.names, ", ", ", ")) + "\\fR\n" +
           Roff(KindInWords(kind.kind)) + "\n";
  }
  out += ".SH OPTIONS\n";
  for (const OptionGroup group : kOptionGroups) {
    std::string_view heading = GroupHeading(group);
    // Headings lose the colon the plain help shows after them.
    if (heading.ends_with(':')) {
      heading.remove_suffix(1);
    }
    out += ".SS \"" + Roff(heading) + "\"\n";
    for (const CommandOption& entry : kOptions) {
      if (entry.group == group) {
        out += ".TP\n" + RoffPiece(OptionWithValue(entry)) + "\n" + Roff(OptionText(entry)) + "\n";
      }
    }
  }
  // The notes for every word, the same text the full help ends with.
  out += ".SH \"OUTPUT AND EXIT STATUS\"\n" + Roff(Notes()) + "\n";
  out += kManualEnd;
  return out;
}

}  // namespace torimoa
