/*
 * Turns the arguments after a word into per-option values and then a request, using
 * QCommandLineParser on Latin-1 copies of the bytes. ReadWordOptions fills GivenOptions from the
 * parser; ReadRequestOptions hands the options with a request field to a RequestReader, and
 * FinishRequest runs its checks of the whole request. ParseGenerateRequest runs those three in
 * that order and stops at the first error. Messages stay on one line, with the user's text quoted
 * and escaped. The same file serves the help text with JoinWords, Dashed, ValueName and WordTakes.
 */
#include "CommandLine.h"

#include "ForeignText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace torimoa {

// An enumerator added without its table entry fails to compile here.
static_assert(kOptions.size() == static_cast<std::size_t>(OptionId::Icons) + 1);
static_assert(kPaperNames.size() == static_cast<std::size_t>(PaperSize::Legal) + 1);

namespace {

// Option() and WordOf() index the tables by enumerator, so each entry must sit at its own
// enumerator's position.
constexpr bool TableIsInOrder() {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (static_cast<std::size_t>(kOptions[i].id) != i) {
      return false;
    }
  }
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    if (static_cast<std::size_t>(kWords[i].word) != i) {
      return false;
    }
  }
  return true;
}
static_assert(TableIsInOrder(), "kOptions and kWords are indexed by their enumerators");

// The arguments reach the parser as Latin-1, one character per byte: option
// names are ASCII and still match, and every value comes back as exactly the
// bytes it was given, whatever its encoding.
QString FromBytes(std::string_view bytes) {
  // Latin-1 maps each byte to one character, and ToBytes turns each back into the same byte.
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// An unknown option as the user wrote it ("-x", "--colour"), without any
// "=value"; the parser keeps only the name.
std::string WrittenAs(std::span<const std::string_view> args, std::string_view name) {
  for (std::string_view arg : args) {
    if (arg == "--") {
      break;
    }
    // "-x=1" looking for "x": written is "-x", bare is "x", and one dash was removed, so "-x" is
    // returned. A bare "x" with no dash does not match.
    const std::string_view written = arg.substr(0, arg.find('='));
    std::string_view bare = written;
    for (int dash = 0; dash < 2 && bare.starts_with('-'); ++dash) {
      bare.remove_prefix(1);
    }
    if (bare == name && bare.size() < written.size()) {
      return std::string(written);
    }
  }
  // When no argument matches, the long form is shown.
  return "--" + std::string(name);
}

// The parser's own message ("Missing value after '--sheets'.") in the form
// of ours: lower case, no full stop.
std::string ParserMessage(const QString& text) {
  // "Missing value after '--sheets'." becomes "missing value after '--sheets'".
  std::string message = ToBytes(text);
  if (message.empty()) {
    return "the command line cannot be read";
  }
  if (message.back() == '.') {
    message.pop_back();
  }
  if (message.front() >= 'A' && message.front() <= 'Z') {
    message.front() = static_cast<char>(message.front() - 'A' + 'a');
  }
  return message;
}

}  // namespace

std::string JoinWords(std::span<const std::string_view> items, std::string_view between,
                      std::string_view beforeLast) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      // {a, b, c} with ", " and " or " gives "a, b or c"; two items get only beforeLast, and one
      // item stands alone.
      text += i + 1 == items.size() ? beforeLast : between;
    }
    text += items[i];
  }
  return text;
}

std::string Dashed(OptionId id) {
  return "--" + std::string(Option(id).name);
}

std::string ValueName(const CommandOption& entry) {
  if (!entry.valueName.empty()) {
    return std::string(entry.valueName);
  }
  return JoinWords(entry.choices, "|", "|");
}

bool WordTakes(Word word, OptionGroup group) {
  const auto groups = WordOf(word).groups;
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

namespace {

// A parser of the word's options. Every option is long; "-row" reads as
// "--row" rather than as -r -o -w.
void AddWordOptions(QCommandLineParser& parser, Word word) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const CommandOption& entry : kOptions) {
    if (WordTakes(word, entry.group)) {
      parser.addOption(
          QCommandLineOption(FromBytes(entry.name), QString(),
                             TakesValue(entry) ? FromBytes(ValueName(entry)) : QString()));
    }
  }
}

QStringList ParserArguments(std::span<const std::string_view> args) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(args.size()) + 1);
  list.append(QStringLiteral("torimoa"));  // the parser skips the program's name
  for (std::string_view arg : args) {
    list.append(FromBytes(arg));
  }
  return list;
}

}  // namespace

bool AsksForHelp(std::span<const std::string_view> args, Word word) {
  // Only as written at the start of the command line: "--help=yes" or
  // "-help" is an unknown option, as it is there.
  const std::string_view longHelp = WordOf(Word::Help).name;
  // Only arguments before "--" count, and the parse below is skipped unless one of them is exactly
  // a help option.
  const auto end = std::find(args.begin(), args.end(), "--");
  if (std::none_of(args.begin(), end, [longHelp](std::string_view arg) {
        return arg == longHelp || arg == kShortHelp;
      })) {
    return false;
  }
  // The parser tells an option from another option's value ("--pdf -h").
  // Whatever else is wrong with the command line, the help is what was asked for.
  QCommandLineParser parser;
  AddWordOptions(parser, word);
  // The parser takes names without dashes: "help" and "h".
  const QString help = FromBytes(longHelp).mid(2);
  parser.addOption(QCommandLineOption(QStringList{help, FromBytes(kShortHelp).mid(1)}));
  // The parse result is ignored; isSet is true only when help was read as an option, not as
  // another option's value.
  parser.parse(ParserArguments(args));
  return parser.isSet(help);
}

std::optional<std::string> ReadWordOptions(std::span<const std::string_view> args, Word word,
                                           GivenOptions& given) {
  QCommandLineParser parser;
  AddWordOptions(parser, word);
  const bool parsed = parser.parse(ParserArguments(args));
  // Unknown options are reported before other parse failures, naming the option as the user wrote
  // it.
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    return "unknown option " + Quoted(WrittenAs(args, ToBytes(unknown.front())));
  }
  if (!parsed) {
    return ParserMessage(parser.errorText());
  }
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return "unexpected argument " + Quoted(ToBytes(extra.front()));
  }
  for (const CommandOption& entry : kOptions) {
    if (!WordTakes(word, entry.group)) {
      continue;
    }
    const QString name = FromBytes(entry.name);
    // Options of groups the word does not take are left untouched in `given`.
    GivenOption& option = given[static_cast<std::size_t>(entry.id)];
    option.given = parser.isSet(name);
    for (const QString& value : parser.values(name)) {
      option.values.push_back(ToBytes(value));
    }
  }
  return std::nullopt;
}

std::string Quoted(std::string_view argument) {
  return "'" + EscapedForTerminal(argument) + "'";
}

std::string FileInMessages(std::string_view path) {
  return path == kStandardOutputName ? std::string("standard output") : Quoted(path);
}

std::optional<std::string> ReadChoice(OptionId id, std::string_view value, std::size_t& item) {
  const auto choices = Option(id).choices;
  const auto found = std::find(choices.begin(), choices.end(), value);
  if (found == choices.end()) {
    // Two choices give "is neither A nor B", since the empty `between` goes unused; more are
    // joined by ", " throughout.
    return Dashed(id) + ": " + Quoted(value) +
           (choices.size() == 2 ? " is neither " + JoinWords(choices, "", " nor ")
                                : " is not one of " + JoinWords(choices, ", ", ", "));
  }
  item = static_cast<std::size_t>(found - choices.begin());
  return std::nullopt;
}

std::optional<std::string> ReadFileName(OptionId id, std::string_view value, std::string& out) {
  if (value.empty()) {
    return Dashed(id) + ": the file name is empty";
  }
  out = std::string(value);
  return std::nullopt;
}

std::optional<std::string> ReadRequestOptions(const GivenOptions& given, RequestReader& reader) {
  for (const CommandOption& entry : kOptions) {
    // Options without a request field (paper, files, the glyphs word's) are left to the word's own
    // code.
    if (!entry.field) {
      continue;
    }
    const GivenOption& option = Given(given, entry.id);
    std::optional<std::string> error;
    if (!TakesValue(entry)) {
      if (option.given) {
        // A flag not given is not passed on, so the reader keeps its own value.
        error = reader.takeFlag(*entry.field, true);
      }
    } else {
      for (const std::string& v : option.values) {
        // The first refused value stops the option; later values are not read.
        if ((error = reader.takeArgument(*entry.field, v))) {
          break;
        }
      }
    }
    if (error) {
      return EscapedForTerminal(*error);
    }
  }
  return std::nullopt;
}

std::optional<std::string> FinishRequest(RequestReader& reader) {
  if (auto error = reader.finish()) {
    return EscapedForTerminal(*error);
  }
  return std::nullopt;
}

std::optional<std::string> ParseGenerateRequest(std::span<const std::string_view> args,
                                                PressRequest& request) {
  GivenOptions given;
  if (auto error = ReadWordOptions(args, Word::Generate, given)) {
    return error;
  }
  RequestReader reader(RequestUse::Settings, FieldNaming::CommandLineOption);
  if (auto error = ReadRequestOptions(given, reader)) {
    return error;
  }
  if (auto error = FinishRequest(reader)) {
    return error;
  }
  // The request is written only after all three steps succeed, so on an error it keeps its earlier
  // content.
  request = reader.request();
  return std::nullopt;
}

}  // namespace torimoa
