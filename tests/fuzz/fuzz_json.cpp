// The engine's JSON reader against nlohmann's on any bytes: both take a text
// as an object or both refuse it, and the members read the same
// (JsonAgreement.h). The request reader reads whatever the JSON reader
// takes without a fault.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "JsonAgreement.h"
#include "PressRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto disagreement = torimoa::testing::Disagreement(text)) {
    std::fprintf(stderr, "the readers disagree: %s\n", disagreement->c_str());
    std::abort();
  }
  for (const auto use : {torimoa::RequestUse::Settings, torimoa::RequestUse::Press}) {
    const torimoa::RequestReading reading = torimoa::ReadPressRequestJson(text, use);
    if (reading.request.has_value() == !reading.error.empty()) {
      std::fprintf(stderr, "a reading with both or neither a request and an error\n");
      std::abort();
    }
  }
  return 0;
}
