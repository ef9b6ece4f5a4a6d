#include "RequestFields.h"

#include <algorithm>
#include <charconv>

namespace torimoa {

std::optional<std::int32_t> FieldDefault(FieldId id) {
  const Settings defaults;
  switch (id) {
    case FieldId::PerSheet:
      return defaults.perSheet;
    case FieldId::Sheets:
      return defaults.sheets;
    case FieldId::MaxInteger:
      return defaults.maxInteger;
    case FieldId::MaxDenominator:
      return defaults.maxDenominator;
    case FieldId::MaxWhole:
      return defaults.maxWhole;
    case FieldId::AddSubPlaces:
      return defaults.addSubPlaces;
    case FieldId::MulDivPlaces:
      return defaults.mulDivPlaces;
    case FieldId::PreviewSheets:
      return 0;
    case FieldId::Row:
    case FieldId::Seed:
    case FieldId::Answers:
    case FieldId::AnswerKey:
      break;
  }
  return std::nullopt;
}

const RequestField* FindFieldByKey(std::string_view key) {
  const auto* it = std::find_if(kRequestFields.begin(), kRequestFields.end(),
                                [key](const RequestField& field) { return field.key == key; });
  return it == kRequestFields.end() ? nullptr : &*it;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return value;
}

std::int32_t ReadFieldText(std::string_view text, std::optional<FieldLimits> limits) {
  const auto value = ParseWholeNumber(text);
  if (!value) {
    return limits ? limits->low : 0;
  }
  return limits ? ClampToLimits(*value, *limits) : *value;
}

}  // namespace torimoa
