#pragma once

// JSON written by the engine for faces that read JSON (the browser page's
// worker, the description the page builds its board from): objects and
// arrays nested as they are begun and ended, commas where they belong,
// strings escaped as RFC 8259 asks (bytes that are not UTF-8 become
// U+FFFD, so that the text always reads back).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torimoa {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // The name of the next member of the object begun last.
  JsonWriter& key(std::string_view name);
  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  template <std::integral Number>
  requires(!std::same_as<Number, bool>) JsonWriter& value(Number number) {
    return raw(std::to_string(number));
  }
  JsonWriter& value(bool on);
  JsonWriter& null();
  // A value that is JSON already, written as it is.
  JsonWriter& raw(std::string_view json);

  // Everything written; every object and array begun must have ended.
  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void beforeValue();

  std::string out_;
  // For each open object or array: whether it has a member yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace torimoa
