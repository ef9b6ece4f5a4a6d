// The request reader over arbitrary JSON, read both for the window's
// settings and for a press. A request that is read holds every value within
// its limits (a limited number, a choice's item, a preview of at most the
// run), and for a press a count its row offers and at most kMostSheets
// sheets; each note says what a field was brought to; written back as JSON
// it reads as the same request without a note. A request that is not read
// says why in one line (a line break in the value it quotes is escaped)
// that starts with the field it is about.
//
// Input: the JSON text itself.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "PressRequest.h"

using namespace torimoa;
using torimoa::fuzz::Require;

namespace {

// The value of a number field or a choice in the request.
std::int32_t ValueOf(const PressRequest& request, FieldId field) {
  const Settings& s = request.settings;
  switch (field) {
    case FieldId::PerSheet:
      return s.perSheet;
    case FieldId::Sheets:
      return s.sheets;
    case FieldId::MaxInteger:
      return s.maxInteger;
    case FieldId::AddSubDigits:
      return s.addSubDigits;
    case FieldId::MaxDenominator:
      return s.maxDenominator;
    case FieldId::MaxWhole:
      return s.maxWhole;
    case FieldId::AddSubPlaces:
      return s.addSubPlaces;
    case FieldId::MulDivPlaces:
      return s.mulDivPlaces;
    case FieldId::PreviewSheets:
      return request.previewSheets;
    case FieldId::Row:
    case FieldId::Seed:
    case FieldId::Answers:
    case FieldId::AnswerKey:
      break;
  }
  return 0;
}

bool SameRequest(const PressRequest& a, const PressRequest& b) {
  const Settings& s = a.settings;
  const Settings& t = b.settings;
  return a.row == b.row && a.seed == b.seed && a.previewSheets == b.previewSheets &&
         s.sheets == t.sheets && s.perSheet == t.perSheet && s.maxInteger == t.maxInteger &&
         s.maxDenominator == t.maxDenominator && s.maxWhole == t.maxWhole &&
         s.answers == t.answers && s.answerKey == t.answerKey && s.addSubPlaces == t.addSubPlaces &&
         s.mulDivPlaces == t.mulDivPlaces;
}

void CheckRead(const RequestReading& reading, RequestUse use, const std::string& what) {
  const PressRequest& request = *reading.request;
  const GeneratorRow& row = request.generatorRow();
  for (const RequestField& field : kRequestFields) {
    const std::int32_t value = ValueOf(request, field.id);
    if (field.limits) {
      Require(value >= field.limits->low && value <= field.limits->high,
              what + std::string(field.key) + " outside its limits");
    }
    if (field.kind == FieldKind::Choice) {
      Require(value >= 0 && static_cast<std::size_t>(value) < field.choices.size(),
              what + std::string(field.key) + " is no item");
    }
  }
  Require(
      request.previewSheets >= 0 && request.previewSheets <= std::max(request.settings.sheets, 0),
      what + "a preview past the run");
  if (use == RequestUse::Press) {
    Require(OffersCount(row, request.settings.perSheet), what + "a count the row does not offer");
    Require(request.settings.sheets <= kMostSheets, what + "more sheets than a run makes");
  }
  for (std::size_t i = 0; i < reading.notes.size(); ++i) {
    const RequestNote& note = reading.notes[i];
    const auto& limits = FieldOf(note.field).limits;
    Require(limits.has_value(), what + "a note on a field without limits");
    Require(note.given != note.used && note.used == ClampToLimits(note.given, *limits),
            what + "a note that does not bring the value within its limits");
    Require(ValueOf(request, note.field) == note.used, what + "a note the request does not keep");
    for (std::size_t j = 0; j < i; ++j) {
      Require(reading.notes[j].field != note.field, what + "two notes on one field");
    }
  }

  const std::string json = PressRequestJson(request);
  const RequestReading again = ReadPressRequestJson(json, use);
  Require(again.request.has_value(),
          what + "written back, not read: " + again.error + " in " + json);
  Require(SameRequest(*again.request, request), what + "written back, read differently: " + json);
  Require(again.notes.empty(), what + "written back with a value outside its limits: " + json);
}

void CheckRefused(std::string_view json, const RequestReading& reading, const std::string& what) {
  Require(!reading.error.empty(), what + "refused without a reason");
  // One line, whatever the value it quotes holds.
  Require(reading.error.find_first_of("\n\r") == std::string::npos,
          what + "a reason of more than a line");
  if (reading.errorField) {
    const std::string_view key = FieldOf(*reading.errorField).key;
    const std::string_view error = reading.error;
    Require(error.starts_with(key) && error.size() > key.size() &&
                (error[key.size()] == ':' || error[key.size()] == ' '),
            what + "a reason that does not start with its field: " + reading.error);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  for (const RequestUse use : {RequestUse::Settings, RequestUse::Press}) {
    const std::string what = use == RequestUse::Press ? "press: " : "settings: ";
    const RequestReading reading = ReadPressRequestJson(json, use);
    if (reading.request) {
      CheckRead(reading, use, what);
    } else {
      CheckRefused(json, reading, what);
    }
  }
  return 0;
}
