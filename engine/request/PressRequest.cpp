/*
 * Reads a press request field by field, from command-line arguments, JSON members or link values,
 * checking each value against its field's kind and limits. Each take* method calls an Untagged
 * worker and passes its error through tagged(), which remembers the failing field. A value clamped
 * to its limits leaves a RequestNote instead of an error. finish() must come after the last take:
 * it requires a row, fills or checks the per-sheet count and the sheet total for a press, and
 * clamps previewSheets. Messages name fields by command-line option or by JSON key, as the reader
 * was built to.
 */
#include "PressRequest.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "FieldAccess.h"
#include "JsonWriter.h"

namespace torimoa {
namespace {

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes no sign for an unsigned type and fails on overflow past 2^64-1, and trailing
  // text such as "12x" leaves ptr short of end, so the text must be digits only.
  if (text.empty() || ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// The items with `between` between them and `beforeLast` before the last.
template <typename Items>
std::string Joined(const Items& items, std::string_view between, std::string_view beforeLast) {
  // Example: {"yes", "no"} with beforeLast " nor " gives "yes nor no", and three items with ", "
  // give "a, b, c"; a single item comes back bare.
  std::string text;
  std::size_t i = 0;
  for (const auto& item : items) {
    if (i > 0) {
      text += i + 1 == std::size(items) ? beforeLast : between;
    }
    text += item;
    ++i;
  }
  return text;
}

std::string RowNames() {
  std::vector<std::string_view> names;
  names.reserve(kGeneratorRows.size());
  for (const GeneratorRow& row : kGeneratorRows) {
    names.push_back(row.name);
  }
  return Joined(names, ", ", ", ");
}

// What a value out of a number's range is called.
std::string NotInt32(std::string_view name, std::string_view quoted) {
  // Example: "--sheets: 'x' is not a whole number from -2147483648 to 2147483647".
  return std::string(name) + ": " + std::string(quoted) + " is not a whole number from " +
         std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
         std::to_string(std::numeric_limits<std::int32_t>::max());
}

std::string NotASeed(std::string_view name, std::string_view quoted) {
  return std::string(name) + ": " + std::string(quoted) + " is not a whole number from 0 to " +
         std::to_string(std::numeric_limits<std::uint64_t>::max());
}

}  // namespace

RequestReader::RequestReader(RequestUse use, FieldNaming naming) : use_(use), naming_(naming) {}

std::string RequestReader::nameOf(FieldId field) const {
  const RequestField& f = FieldOf(field);
  // A field with no command-line option keeps its key even when the reader names fields by option,
  // so every message still names the field.
  if (naming_ == FieldNaming::CommandLineOption && !f.option.empty()) {
    return "--" + std::string(f.option);
  }
  return std::string(f.key);
}

std::string RequestReader::quoted(std::string_view value) const {
  // Control characters of a JSON value escaped as JSON writes them, so that
  // the message stays one line; the command line escapes its messages for
  // the terminal itself.
  if (naming_ == FieldNaming::JsonKey) {
    // JsonString's result carries its own double quotes; dropping the first and last character
    // swaps them for single quotes around the escaped body.
    const std::string escaped = JsonString(value);
    return "'" + escaped.substr(1, escaped.size() - 2) + "'";
  }
  return "'" + std::string(value) + "'";
}

std::string RequestReader::noteText(const RequestNote& note) const {
  // A field without limits has none to show, so its used value fills both ends. With
  // kFractionLimits, a given 120 reads "<name> 120 is outside 10 to 99; using 99".
  const FieldLimits limits = FieldOf(note.field).limits.value_or(FieldLimits{note.used, note.used});
  return nameOf(note.field) + ' ' + std::to_string(note.given) + " is outside " +
         std::to_string(limits.low) + " to " + std::to_string(limits.high) + "; using " +
         std::to_string(note.used);
}

void RequestReader::takeWhole(FieldId field, std::int32_t value) {
  const RequestField& f = FieldOf(field);
  std::int32_t used = value;
  // Taking a field again replaces its earlier note, so only the clamp of the last value is
  // reported.
  std::erase_if(notes_, [field](const RequestNote& note) { return note.field == field; });
  if (f.limits) {
    // With kFractionLimits, 5 becomes 10 and 120 becomes 99, each leaving a note with the given
    // and the used value; 50 is kept without a note.
    used = ClampToLimits(value, *f.limits);
    if (used != value) {
      notes_.push_back({field, value, used});
    }
  }
  *NumberOf(request_, field) = used;
  if (field == FieldId::PerSheet) {
    perSheetGiven_ = true;
    // This decimal form is kept for finish()'s message; callers that still hold the text as
    // written overwrite it.
    perSheetGivenAs_ = std::to_string(value);
  }
}

std::optional<std::string> RequestReader::takeChoice(FieldId field, std::int64_t item,
                                                     std::string_view given) {
  const auto choices = FieldOf(field).choices;
  // item is int64 so that the -1 of an unmatched name and JSON numbers beyond int32 both fall into
  // this one range check.
  if (item < 0 || item >= static_cast<std::int64_t>(choices.size())) {
    // The command line lists the items by their names, and other sources by number, since each
    // refers to the items that way.
    if (naming_ == FieldNaming::CommandLineOption) {
      return nameOf(field) + ": " + quoted(given) +
             (choices.size() == 2 ? " is neither " + Joined(choices, "", " nor ")
                                  : " is not one of " + Joined(choices, ", ", ", "));
    }
    // With three choices this reads "... is not an item from 0 to 2".
    return nameOf(field) + ": " + quoted(given) + " is not an item from 0 to " +
           std::to_string(choices.size() - 1);
  }
  *NumberOf(request_, field) = static_cast<std::int32_t>(item);
  return std::nullopt;
}

std::optional<std::string> RequestReader::takeArgumentUntagged(FieldId field,
                                                               std::string_view text) {
  switch (FieldOf(field).kind) {
    case FieldKind::RowName: {
      const GeneratorRow* row = FindGeneratorRow(text);
      if (row == nullptr) {
        return nameOf(field) + ": unknown row " + quoted(text) + " (one of " + RowNames() + ")";
      }
      request_.row = row->id;
      rowGiven_ = true;
      return std::nullopt;
    }
    case FieldKind::WholeNumber: {
      // "+12" is read, while "+-3" and "12 " are not; clamping to the limits happens in takeWhole.
      const auto value = ParseWholeNumber(text);
      if (!value) {
        return NotInt32(nameOf(field), quoted(text));
      }
      takeWhole(field, *value);
      if (field == FieldId::PerSheet) {
        // Replaces takeWhole's decimal form with the text as written, so "+30" is quoted as given.
        perSheetGivenAs_ = std::string(text);
      }
      return std::nullopt;
    }
    case FieldKind::Choice: {
      const auto choices = FieldOf(field).choices;
      // Items are matched by exact text, case included; no match passes -1, so takeChoice builds
      // the refusal.
      for (std::size_t item = 0; item < choices.size(); ++item) {
        if (choices[item] == text) {
          return takeChoice(field, static_cast<std::int64_t>(item), text);
        }
      }
      return takeChoice(field, -1, text);
    }
    case FieldKind::Flag:
      // Naming a flag as an argument turns it on; its text is not read.
      return takeFlag(field, true);
    case FieldKind::Seed: {
      const auto seed = ParseSeed(text);
      if (!seed) {
        return NotASeed(nameOf(field), quoted(text));
      }
      request_.seed = seed;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> RequestReader::takeFieldTextUntagged(FieldId field,
                                                                std::string_view text) {
  const RequestField& f = FieldOf(field);
  if (f.kind == FieldKind::Seed) {
    // A seed that cannot be read is no seed: every press a new set.
    request_.seed = ParseSeed(text);
    return std::nullopt;
  }
  if (f.kind == FieldKind::Flag) {
    // A check box has no text: "false" must not turn it on.
    return nameOf(field) + ": " + quoted(text) + " is not true or false";
  }
  if (f.kind == FieldKind::Choice) {
    // A radio group is read by its item's number; text would be the command
    // line's names of the items, which differ from their numbers.
    return nameOf(field) + ": " + quoted(text) + " is not an item's number";
  }
  // Only a row name gets here, since seeds, flags and choices have returned above.
  if (f.kind != FieldKind::WholeNumber) {
    return takeArgumentUntagged(field, text);
  }
  // The window's fields settle without a word: no note.
  takeWhole(field, ReadFieldText(text, f.limits));
  std::erase_if(notes_, [field](const RequestNote& note) { return note.field == field; });
  if (field == FieldId::PerSheet) {
    perSheetGivenAs_ = std::string(text);
  }
  return std::nullopt;
}

std::optional<std::string> RequestReader::takeNumberUntagged(FieldId field, std::int64_t number) {
  // The decimal form of the number is what any message quotes.
  const std::string given = std::to_string(number);
  switch (FieldOf(field).kind) {
    case FieldKind::WholeNumber:
      // JSON integers arrive as int64; those beyond int32 are refused rather than clamped.
      if (number < std::numeric_limits<std::int32_t>::min() ||
          number > std::numeric_limits<std::int32_t>::max()) {
        return NotInt32(nameOf(field), quoted(given));
      }
      takeWhole(field, static_cast<std::int32_t>(number));
      return std::nullopt;
    case FieldKind::Choice:
      return takeChoice(field, number, given);
    case FieldKind::Seed:
      // Negative seeds are refused; JSON seeds of 2^63 and above arrive through takeArgument as
      // text instead.
      if (number < 0) {
        return NotASeed(nameOf(field), quoted(given));
      }
      request_.seed = static_cast<std::uint64_t>(number);
      return std::nullopt;
    case FieldKind::RowName:
    case FieldKind::Flag:
      break;
  }
  // Row names and flags take no number, and the message says what they do take.
  return nameOf(field) + ": " + quoted(given) + " is not " +
         (FieldOf(field).kind == FieldKind::Flag ? "true or false" : "a row's name");
}

std::optional<std::string> RequestReader::takeFlagUntagged(FieldId field, bool on) {
  // FlagOf is non-null only for the two flags, so any other field refuses a boolean.
  if (bool* flag = FlagOf(request_, field)) {
    *flag = on;
    return std::nullopt;
  }
  return nameOf(field) + ": " + quoted(on ? "true" : "false") + " is not " +
         (FieldOf(field).kind == FieldKind::RowName ? "a row's name" : "a number");
}

std::optional<std::string> RequestReader::tagged(FieldId field, std::optional<std::string> error) {
  // Only a failure records its field, so a later success leaves errorField_ at the last field that
  // failed.
  if (error) {
    errorField_ = field;
  }
  return error;
}

std::optional<std::string> RequestReader::takeArgument(FieldId field, std::string_view text) {
  return tagged(field, takeArgumentUntagged(field, text));
}

std::optional<std::string> RequestReader::takeFieldText(FieldId field, std::string_view text) {
  return tagged(field, takeFieldTextUntagged(field, text));
}

std::optional<std::string> RequestReader::takeNumber(FieldId field, std::int64_t number) {
  return tagged(field, takeNumberUntagged(field, number));
}

std::optional<std::string> RequestReader::takeFlag(FieldId field, bool on) {
  return tagged(field, takeFlagUntagged(field, on));
}

std::optional<std::string> RequestReader::finish() {
  // The row has no default here. A reader that wants one, as the link reader does, must take the
  // row before calling finish().
  if (!rowGiven_) {
    errorField_ = FieldId::Row;
    return nameOf(FieldId::Row) + " is required (one of " + RowNames() + ")";
  }
  const GeneratorRow& row = request_.generatorRow();
  Settings& s = request_.settings;
  if (use_ == RequestUse::Press) {
    // Left unset, perSheet becomes the last of the row's counts; when given, it must be one of
    // them, and a refusal quotes it as first written.
    if (!perSheetGiven_) {
      s.perSheet = row.counts.back();
    } else if (!OffersCount(row, s.perSheet)) {
      errorField_ = FieldId::PerSheet;
      return nameOf(FieldId::PerSheet) + ": " + quoted(perSheetGivenAs_) + " is not a count the " +
             std::string(row.name) + " buttons offer (" + OfferedCounts(row) + ")";
    }
    // Only the upper bound is checked here; zero or negative sheet counts pass, and the link
    // reader refuses fewer than one itself.
    if (s.sheets > kMostSheets) {
      errorField_ = FieldId::Sheets;
      return nameOf(FieldId::Sheets) + ": " + quoted(std::to_string(s.sheets)) + " is more than " +
             std::to_string(kMostSheets) + ", the most sheets one run makes";
    }
  }
  // This runs for every use, not only a press. A negative sheet count is treated as 0: sheets 3
  // with previewSheets 5 gives 3, and sheets -2 gives 0.
  request_.previewSheets = std::clamp(request_.previewSheets, 0, std::max(s.sheets, 0));
  return std::nullopt;
}

std::vector<FieldId> FieldsThatWidenTheSet(const GeneratorRow& row) {
  // Integer rows widen with the largest integer and fraction rows with denominator and whole.
  // Decimal rows widen with the places of their operation group, and mixed decimal rows with both.
  switch (row.kind) {
    case NumberKind::Integer:
      return {FieldId::MaxInteger};
    case NumberKind::Fraction:
      return {FieldId::MaxDenominator, FieldId::MaxWhole};
    case NumberKind::Decimal:
      break;
  }
  switch (row.group) {
    case OperationGroup::AddSub:
      return {FieldId::AddSubPlaces};
    case OperationGroup::MulDiv:
      return {FieldId::MulDivPlaces};
    case OperationGroup::Mixed:
      break;
  }
  return {FieldId::AddSubPlaces, FieldId::MulDivPlaces};
}

}  // namespace torimoa
