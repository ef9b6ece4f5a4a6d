#pragma once

// One press of a count button, as every face hands it to the engine: the
// row, its count of problems per sheet and the teacher's settings, the seed
// when the same set is wanted again, and how many sheets a preview draws.
// The window fills one from its controls; the command line and the browser
// page give their values as text or JSON, and the reader below reads and
// brings them within their limits, once, for every face.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratorRows.h"
#include "RequestFields.h"
#include "Settings.h"

namespace torimoa {

// The sheets one run makes at most: a hundred thousand print jobs, or a PDF
// of about half a gigabyte (some 4.5 KB a sheet), far within what its
// cross-reference table addresses.
inline constexpr std::int32_t kMostSheets = 100'000;

// The sheets a preview shows at most: drawing 1,000 sheets for a look would
// keep the teacher waiting for seconds, and the first sheets show what the
// run holds.
inline constexpr std::int32_t kMostPreviewSheets = 20;

struct PressRequest {
  RowId row = RowId::IntegerAddSub;
  Settings settings;
  // The same set every time; without one every press makes a new set.
  std::optional<std::uint64_t> seed;
  // How many of the run's first sheets a preview draws (with the answer
  // key's pages for them), 0 .. settings.sheets.
  std::int32_t previewSheets = 0;

  const GeneratorRow& generatorRow() const { return RowOf(row); }
};

// What the reader holds a request to.
enum class RequestUse {
  // The window's settings exactly as its fields read them (the generate
  // word): any count, any number of sheets.
  Settings,
  // A press of a count button: a count its row offers (its largest when none
  // is given) and at most kMostSheets sheets.
  Press,
};

// How a message names a field: by its JSON key or by its command-line option.
enum class FieldNaming { JsonKey, CommandLineOption };

// A value brought within its field's limits, for a warning.
struct RequestNote {
  FieldId field;
  std::int32_t given;
  std::int32_t used;
};

// Reads the values of a request one at a time, the last of a field winning,
// and checks what depends on more than one field at the end. Every error is
// one line in English that names the field as `naming` says and quotes the
// value given.
class RequestReader {
 public:
  RequestReader(RequestUse use, FieldNaming naming);

  // A value as the command line gives it: exactly a whole number, a choice's
  // name, a row's name, a seed; a flag is on. An error message, or nothing.
  std::optional<std::string> takeArgument(FieldId field, std::string_view text);
  // The text of a number field, read as the window reads what is typed into
  // it (ReadFieldText); other fields take it as an argument.
  std::optional<std::string> takeFieldText(FieldId field, std::string_view text);
  // A number: a whole number field's value, a choice's item, a seed.
  std::optional<std::string> takeNumber(FieldId field, std::int64_t number);
  std::optional<std::string> takeFlag(FieldId field, bool on);

  // After the last value: a row is required; a press takes a count its row
  // offers and at most kMostSheets sheets; a preview draws at most the run.
  std::optional<std::string> finish();

  const PressRequest& request() const { return request_; }
  // The field of the last error, where it was about one.
  std::optional<FieldId> errorField() const { return errorField_; }
  const std::vector<RequestNote>& notes() const { return notes_; }

  // "--max-den 5 is outside 10 to 99; using 10".
  std::string noteText(const RequestNote& note) const;
  // "--max-den", or "maxDenominator".
  std::string nameOf(FieldId field) const;

 private:
  std::optional<std::string> takeArgumentUntagged(FieldId field, std::string_view text);
  std::optional<std::string> takeFieldTextUntagged(FieldId field, std::string_view text);
  std::optional<std::string> takeNumberUntagged(FieldId field, std::int64_t number);
  std::optional<std::string> takeFlagUntagged(FieldId field, bool on);
  std::optional<std::string> tagged(FieldId field, std::optional<std::string> error);
  void takeWhole(FieldId field, std::int32_t value);
  std::optional<std::string> takeChoice(FieldId field, std::int64_t item, std::string_view given);
  std::string quoted(std::string_view value) const;

  RequestUse use_;
  FieldNaming naming_;
  PressRequest request_;
  bool rowGiven_ = false;
  bool perSheetGiven_ = false;
  std::string perSheetGivenAs_;
  std::vector<RequestNote> notes_;
  std::optional<FieldId> errorField_;
};

// What reading a whole request from JSON came to: the request, or why not;
// and the values brought within their limits.
struct RequestReading {
  std::optional<PressRequest> request;
  std::string error;
  std::optional<FieldId> errorField;  // the field the error is about, where it is one
  std::vector<RequestNote> notes;
};

// Reads a request from one JSON object whose keys are the fields' keys:
// "row" a row's name; "perSheet", "sheets", "maxInteger", "maxDenominator",
// "maxWhole", "previewSheets" numbers, or the text of the window's field as
// a string; "addSubPlaces", "mulDivPlaces" the item, 0 or 1; "answers",
// "answerKey" true or false; "seed" a number or its digits as a string
// (JavaScript's numbers do not reach 2^64). Anything else is an error.
RequestReading ReadPressRequestJson(std::string_view json, RequestUse use);

// The request as JSON, in the same keys: what the reader read, so a face can
// show every field as it was taken.
std::string PressRequestJson(const PressRequest& request);

// The values that widen a row's set when its settings leave few problems or
// none: the largest integer; the fraction limits; the decimal places of the
// row's operations.
std::vector<FieldId> FieldsThatWidenTheSet(const GeneratorRow& row);

// Whether a sheet of `perSheet` problems shows some of a set of `problems`
// twice: the walk over the set turns at its last row, so a sheet is free of
// repeats only when the set holds more problems than the sheet.
constexpr bool SheetsRepeatProblems(std::int32_t problems, std::int32_t perSheet) {
  return problems <= perSheet;
}

}  // namespace torimoa
