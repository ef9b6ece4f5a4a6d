/*
 * Maps each field id to the member of a request that holds its value, so the readers and writers
 * of requests reach Settings and previewSheets by id instead of by member name. Whole-number and
 * choice fields resolve through NumberOf and the two flags through FlagOf. Each returns nullptr
 * for any other id, so a caller tests the pointer to learn how a field is stored. The const
 * overloads forward to the mutable ones and only read.
 */
#include "FieldAccess.h"

namespace torimoa {

std::int32_t* NumberOf(PressRequest& request, FieldId field) {
  Settings& s = request.settings;
  switch (field) {
    case FieldId::PerSheet:
      return &s.perSheet;
    case FieldId::Sheets:
      return &s.sheets;
    case FieldId::MaxInteger:
      return &s.maxInteger;
    case FieldId::AddSubDigits:
      return &s.addSubDigits;
    case FieldId::MaxDenominator:
      return &s.maxDenominator;
    case FieldId::MaxWhole:
      return &s.maxWhole;
    case FieldId::AddSubPlaces:
      return &s.addSubPlaces;
    case FieldId::MulDivPlaces:
      return &s.mulDivPlaces;
    case FieldId::PreviewSheets:
      return &request.previewSheets;
    // Row, Seed and the flags fall through to nullptr: none of them is held as an int32 member.
    case FieldId::Row:
    case FieldId::Seed:
    case FieldId::Answers:
    case FieldId::AnswerKey:
      break;
  }
  return nullptr;
}

const std::int32_t* NumberOf(const PressRequest& request, FieldId field) {
  // The mutable overload only takes an address and writes nothing, so its result is handed back as
  // a pointer to const.
  return NumberOf(const_cast<PressRequest&>(request), field);  // NOLINT: the same members, read
}

bool* FlagOf(PressRequest& request, FieldId field) {
  switch (field) {
    case FieldId::Answers:
      return &request.settings.answers;
    case FieldId::AnswerKey:
      return &request.settings.answerKey;
    default:
      return nullptr;
  }
}

const bool* FlagOf(const PressRequest& request, FieldId field) {
  return FlagOf(const_cast<PressRequest&>(request), field);  // NOLINT: the same members, read
}

}  // namespace torimoa
