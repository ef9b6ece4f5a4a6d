#pragma once

// Where each field of a request keeps its value: the one place that ties
// the table of fields to the members of PressRequest and Settings.

#include <cstdint>

#include "PressRequest.h"

namespace torimoa {

// The value of a whole-number or choice field; nullptr for the others.
std::int32_t* NumberOf(PressRequest& request, FieldId field);
const std::int32_t* NumberOf(const PressRequest& request, FieldId field);

// The value of a flag; nullptr for the others.
bool* FlagOf(PressRequest& request, FieldId field);
const bool* FlagOf(const PressRequest& request, FieldId field);

}  // namespace torimoa
