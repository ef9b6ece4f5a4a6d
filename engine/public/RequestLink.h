#pragma once

// A press as a link: the query of the page's address, in the command line's
// own words (row=frac-addsub&per-sheet=20&sheets=30&...&seed=123456789), so
// one vocabulary serves the page's address, the command line and the
// window's copied link. Reading one never fails: what cannot be used takes
// its default, and the reading says which fields those were.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PressRequest.h"

namespace torimoa {

// Every field the command line has an option for, in the table's order, and
// last the seed when the request has one.
std::string RequestLinkQuery(const PressRequest& request);

// A part of a link that was not used.
struct LinkTrouble {
  std::optional<FieldId> field;  // none for a name that is no field's
  std::string why;               // one line of English, for the command line
};

struct LinkReading {
  PressRequest request;  // as a press: a count its row offers, at most kMostSheets sheets
  std::vector<LinkTrouble> troubles;
};

// Reads the query of a link: the text after its first '?' up to any '#', or
// the whole text when it has no '?'. Names and values are percent-decoded;
// flags are 1 or 0. A name that is no field's, a value the field does not
// take, one outside its limits, a field given twice and a missing row each
// leave that field at its default and add a trouble.
LinkReading ReadRequestLink(std::string_view link);

}  // namespace torimoa
