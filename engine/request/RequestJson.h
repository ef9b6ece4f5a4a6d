#pragma once

// nlohmann's JSON, as the engine uses it: no exceptions (the WebAssembly
// build has none; a misuse ends the program instead of throwing), and
// objects written in the order their keys were made.

#ifndef JSON_NOEXCEPTION
#define JSON_NOEXCEPTION
#endif
#include <nlohmann/json.hpp>

namespace torimoa {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

}  // namespace torimoa
