// Requests as JSON: read with the engine's own strict reader (JsonReader.h),
// written with its writer.

#include <cstdint>
#include <limits>

#include "FieldAccess.h"
#include "JsonReader.h"
#include "JsonWriter.h"
#include "PressRequest.h"

namespace torimoa {
namespace {

// One member's value into the reader: text as a field's text, numbers,
// flags; anything else is no value a field takes.
std::optional<std::string> Take(RequestReader& reader, const RequestField& field,
                                const JsonMember& member) {
  // Strings go through the field-text path, which refuses flags and choices written as text and
  // settles numbers silently, as the window's fields do.
  switch (member.kind) {
    case JsonMember::Kind::String:
      return reader.takeFieldText(field.id, member.text);
    case JsonMember::Kind::Integer:
      // A non-negative seed goes in as decimal text, so seeds up to 2^64-1 are kept; takeNumber
      // would limit them to int64.
      if (field.kind == FieldKind::Seed && !member.negative) {
        return reader.takeArgument(field.id, std::to_string(member.magnitude));
      }
      // magnitude is unsigned, and above INT64_MAX it cannot become an int64 without overflow.
      // Even -2^63, whose magnitude is 2^63, is refused here.
      if (member.magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        // Beyond 63 bits only a seed is read.
        return reader.nameOf(field.id) + ": '" + member.text + "' is not a value it takes";
      }
      // Negating cannot overflow, because magnitude is at most INT64_MAX here.
      return reader.takeNumber(field.id, member.negative
                                             ? -static_cast<std::int64_t>(member.magnitude)
                                             : static_cast<std::int64_t>(member.magnitude));
    case JsonMember::Kind::Boolean:
      return reader.takeFlag(field.id, member.boolean);
    case JsonMember::Kind::Number:
      // Numbers with a fraction part, such as 2.5, are refused outright rather than rounded.
      return reader.nameOf(field.id) + ": '" + member.text + "' is not a whole number";
    case JsonMember::Kind::Null:
    case JsonMember::Kind::Nested:
      break;
  }
  // Null has no text of its own; nested values show their text JSON-escaped, so the message stays
  // on one line.
  const std::string given = member.kind == JsonMember::Kind::Null ? "null" : member.text;
  const std::string escaped = JsonString(given);
  return reader.nameOf(field.id) + ": '" + escaped.substr(1, escaped.size() - 2) +
         "' is not a value it takes";
}

}  // namespace

RequestReading ReadPressRequestJson(std::string_view json, RequestUse use) {
  RequestReading reading;
  // A document that is not a JSON object ends the reading before any field is taken, and no
  // errorField is set.
  const JsonObject object = ReadJsonObject(json);
  if (!object.error.empty()) {
    reading.error = "the request is not a JSON object: " + object.error;
    return reading;
  }
  RequestReader reader(use, FieldNaming::JsonKey);
  for (const JsonMember& member : object.members) {
    const RequestField* field = FindFieldByKey(member.key);
    // Unknown keys fail the whole request rather than being skipped, as a link would skip them.
    if (field == nullptr) {
      const std::string key = JsonString(member.key);
      reading.error = "unknown field '" + key.substr(1, key.size() - 2) + "'";
      return reading;
    }
    // The first failing member stops the reading. A key given twice is taken twice, and the last
    // value wins.
    if (auto error = Take(reader, *field, member)) {
      reading.error = *error;
      reading.errorField = field->id;
      return reading;
    }
  }
  // finish() reports its own field, since it can fail on the row, the per-sheet count or the sheet
  // total.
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
  JsonWriter json;
  json.beginObject();
  // Every field is written in the table's order, except that a missing seed is left out entirely.
  for (const RequestField& field : kRequestFields) {
    if (field.kind == FieldKind::RowName) {
      json.key(field.key).value(request.generatorRow().name);
    } else if (field.kind == FieldKind::Seed) {
      if (request.seed) {
        // As text: JavaScript's numbers do not reach 2^64.
        json.key(field.key).value(std::to_string(*request.seed));
      }
    } else if (const bool* flag = FlagOf(request, field.id)) {
      json.key(field.key).value(*flag);
    } else if (const std::int32_t* number = NumberOf(request, field.id)) {
      json.key(field.key).value(*number);
    }
  }
  json.endObject();
  return json.take();
}

}  // namespace torimoa
