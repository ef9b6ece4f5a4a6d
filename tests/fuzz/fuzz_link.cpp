// The link reader over arbitrary text. Every text makes a press: a row, a
// count the row offers, one to kMostSheets sheets, every limited number and
// choice within its range; each trouble is one line of printable ASCII, so
// nothing from a link steers a terminal or a console. The press written
// back as a link reads as the same press without a trouble.
//
// Input: the link itself.

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "RequestLink.h"

using namespace torimoa;
using torimoa::fuzz::Require;

namespace {

void CheckPress(const PressRequest& request) {
  const Settings& s = request.settings;
  Require(OffersCount(request.generatorRow(), s.perSheet), "a count the row does not offer");
  Require(s.sheets >= 1 && s.sheets <= kMostSheets, "sheets out of range");
  for (const std::int32_t limited : {s.maxDenominator, s.maxWhole}) {
    Require(limited >= kFractionLimits.low && limited <= kFractionLimits.high, "a limit broken");
  }
  Require(s.addSubDigits >= 0 && s.addSubDigits < 3, "digits out of range");
  Require(s.addSubPlaces >= 0 && s.addSubPlaces < 2, "addsub places out of range");
  Require(s.mulDivPlaces >= 0 && s.mulDivPlaces < 2, "muldiv places out of range");
}

bool Same(const PressRequest& a, const PressRequest& b) {
  return RequestLinkQuery(a) == RequestLinkQuery(b) && a.seed == b.seed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view link(reinterpret_cast<const char*>(data), size);
  const LinkReading reading = ReadRequestLink(link);
  CheckPress(reading.request);
  for (const LinkTrouble& trouble : reading.troubles) {
    Require(!trouble.why.empty(), "a trouble without a line");
    for (const char c : trouble.why) {
      Require(c >= 0x20 && c < 0x7f, "a trouble with a byte that is not printable ASCII");
    }
  }
  const LinkReading again =
      ReadRequestLink("https://example.org/?" + RequestLinkQuery(reading.request));
  Require(again.troubles.empty(), "a written link with a trouble");
  Require(Same(again.request, reading.request), "a written link read as another press");
  return 0;
}
