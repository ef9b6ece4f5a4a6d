#pragma once

// The engine's JSON reader held to nlohmann's, an independent reader of the
// same RFC: for any text, both take it as an object or both refuse it, and an
// object's members read the same (the last of a repeated name is the one
// nlohmann keeps). Only nesting deeper than the engine follows is refused by
// the engine alone.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#ifndef JSON_NOEXCEPTION
#define JSON_NOEXCEPTION
#endif
#include <nlohmann/json.hpp>

#include "JsonReader.h"
#include "JsonWriter.h"

namespace torimoa::testing {

// How deep the text nests, counting brackets outside strings; enough to tell
// a text the engine refuses for its depth alone.
inline int NestingOf(std::string_view text) {
  int depth = 0;
  int most = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      most = std::max(most, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return most;
}

// Why the two readers disagree about `text`, or nothing.
inline std::optional<std::string> Disagreement(std::string_view text) {
  using nlohmann::json;
  // nlohmann reads a NUL byte as the end of the text, as C strings end; JSON
  // has no place for one, raw. So the engine refuses any text that holds
  // one, and agrees with nlohmann on what comes before it.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    if (ReadJsonObject(text).error.empty()) {
      return std::string("the engine takes a text with a NUL byte");
    }
    const std::string_view before = text.substr(0, nul);
    const JsonObject ours = ReadJsonObject(before);
    const json theirs = json::parse(text.begin(), text.end(), nullptr, false);
    const bool theyTake = !theirs.is_discarded() && theirs.is_object();
    if (theyTake && !ours.error.empty() && NestingOf(before) <= kMostJsonDepth) {
      return "only nlohmann takes what comes before a NUL byte: " + ours.error;
    }
    if (!theyTake && ours.error.empty()) {
      return std::string("only the engine takes what comes before a NUL byte");
    }
    return std::nullopt;
  }
  const JsonObject ours = ReadJsonObject(text);
  const json theirs = json::parse(text.begin(), text.end(), nullptr, false);
  const bool theyTake = !theirs.is_discarded() && theirs.is_object();
  const bool weTake = ours.error.empty();
  if (theyTake && !weTake && NestingOf(text) > kMostJsonDepth) {
    return std::nullopt;  // deeper than the engine follows, on purpose
  }
  if (theyTake != weTake) {
    return std::string(weTake ? "only the engine" : "only nlohmann") + " takes it" +
           (weTake ? "" : ": " + ours.error);
  }
  if (!weTake) {
    return std::nullopt;
  }
  std::map<std::string, const JsonMember*> last;
  for (const JsonMember& member : ours.members) {
    last[member.key] = &member;
  }
  if (last.size() != theirs.size()) {
    return "different names";
  }
  for (const auto& [key, member] : last) {
    if (!theirs.contains(key)) {
      return "no member " + JsonString(key) + " in nlohmann's";
    }
    const json& value = theirs.at(key);
    bool same = false;
    switch (member->kind) {
      case JsonMember::Kind::String:
        same = value.is_string() && value.get_ref<const std::string&>() == member->text;
        break;
      case JsonMember::Kind::Integer:
        if (value.is_number_unsigned()) {
          same = !member->negative && value.get<std::uint64_t>() == member->magnitude;
        } else if (value.is_number_integer()) {
          const auto n = value.get<std::int64_t>();
          same = member->negative
                     ? n < 0 && static_cast<std::uint64_t>(-(n + 1)) + 1 == member->magnitude
                     : n >= 0 && static_cast<std::uint64_t>(n) == member->magnitude;
        }
        break;
      case JsonMember::Kind::Number:
        same = value.is_number_float();
        break;
      case JsonMember::Kind::Boolean:
        same = value.is_boolean() && value.get<bool>() == member->boolean;
        break;
      case JsonMember::Kind::Null:
        same = value.is_null();
        break;
      case JsonMember::Kind::Nested:
        same = value.is_array() || value.is_object();
        break;
    }
    if (!same) {
      return "member " + JsonString(key) + " reads otherwise";
    }
  }
  return std::nullopt;
}

}  // namespace torimoa::testing
