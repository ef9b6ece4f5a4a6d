// Requests as JSON, through nlohmann's reader: strict RFC 8259, and without
// exceptions (the WebAssembly build has none), so every value's type is asked
// before it is read.

#include "RequestJson.h"

#include <cstdint>

#include "PressRequest.h"

namespace torimoa {

RequestReading ReadPressRequestJson(std::string_view json, RequestUse use) {
  RequestReading reading;
  const Json object = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (object.is_discarded() || !object.is_object()) {
    reading.error = "the request is not a JSON object";
    return reading;
  }
  RequestReader reader(use, FieldNaming::JsonKey);
  for (const auto& [key, value] : object.items()) {
    const RequestField* field = FindFieldByKey(key);
    if (field == nullptr) {
      reading.error = "unknown field '" + key + "'";
      return reading;
    }
    std::optional<std::string> error;
    if (value.is_string() && field->kind != FieldKind::Flag) {
      error = reader.takeFieldText(field->id, value.get_ref<const std::string&>());
    } else if (value.is_number_unsigned() && field->kind == FieldKind::Seed) {
      reader.takeArgument(field->id, std::to_string(value.get<std::uint64_t>()));
    } else if (value.is_number_integer()) {
      const std::uint64_t magnitude =
          value.is_number_unsigned() ? value.get<std::uint64_t>() : 0;
      // Beyond int64 only a seed is read; any other field says it is too large.
      error = magnitude > static_cast<std::uint64_t>(INT64_MAX)
                  ? reader.takeNumber(field->id, INT64_MAX)
                  : reader.takeNumber(field->id, value.get<std::int64_t>());
    } else if (value.is_boolean()) {
      error = reader.takeFlag(field->id, value.get<bool>());
    } else {
      error = std::string(field->key) + ": " + value.dump(-1, ' ', true, Json::error_handler_t::replace) +
              " is not a value it takes";
    }
    if (error) {
      reading.error = *error;
      reading.errorField = field->id;
      return reading;
    }
  }
  if (auto error = reader.finish()) {
    reading.error = *error;
    reading.errorField = reader.errorField();
    return reading;
  }
  reading.request = reader.request();
  reading.notes = reader.notes();
  return reading;
}

std::string PressRequestJson(const PressRequest& request) {
  const Settings& s = request.settings;
  OrderedJson json{
      {"row", request.generatorRow().name},
      {"perSheet", s.perSheet},
      {"sheets", s.sheets},
      {"maxInteger", s.maxInteger},
      {"maxDenominator", s.maxDenominator},
      {"maxWhole", s.maxWhole},
      {"addSubPlaces", s.addSubPlaces},
      {"mulDivPlaces", s.mulDivPlaces},
      {"answers", s.answers},
      {"answerKey", s.answerKey},
      {"previewSheets", request.previewSheets},
  };
  if (request.seed) {
    // As text: JavaScript's numbers do not reach 2^64.
    json["seed"] = std::to_string(*request.seed);
  }
  return json.dump();
}

}  // namespace torimoa
