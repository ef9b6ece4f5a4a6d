/*
 * Helpers over the table of request fields: a field's default read from a freshly built request,
 * the lookup of a field by its JSON key, and two ways of reading whole-number text.
 * ParseWholeNumber is strict and reports failure, while ReadFieldText never fails and settles text
 * it cannot use on a limit.
 */
#include "RequestFields.h"

#include <algorithm>
#include <charconv>

#include "FieldAccess.h"

namespace torimoa {

std::optional<std::int32_t> FieldDefault(FieldId id) {
  // Defaults come from PressRequest's member initializers; the row, the seed and the flags give
  // nullopt.
  const PressRequest defaults;
  if (const std::int32_t* value = NumberOf(defaults, id)) {
    return *value;
  }
  return std::nullopt;
}

const RequestField* FindFieldByKey(std::string_view key) {
  const auto* it = std::find_if(kRequestFields.begin(), kRequestFields.end(),
                                [key](const RequestField& field) { return field.key == key; });
  return it == kRequestFields.end() ? nullptr : &*it;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  // from_chars takes no '+', so one is stripped here; "+-5" is refused rather than read as -5.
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
    // Text that is not a number takes the lower limit, or 0 for an unlimited field: an empty text
    // for the denominator gives 10.
    return limits ? limits->low : 0;
  }
  return limits ? ClampToLimits(*value, *limits) : *value;
}

}  // namespace torimoa
