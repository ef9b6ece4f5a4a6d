/*
 * Turns the glyphs word's arguments into a GlyphsRequest in three passes. First come the file
 * names for --png, --window and --icons, then --cell checked against kMinCell to kMaxCell, then
 * the rules that span several options. The first failure is returned as the message, and nothing
 * after it runs.
 */
#include "GlyphsRequest.h"

namespace torimoa {

std::optional<std::string> ParseGlyphsRequest(std::span<const std::string_view> args,
                                              GlyphsRequest& request) {
  GivenOptions given;
  if (auto error = ReadWordOptions(args, Word::Glyphs, given)) {
    return error;
  }
  for (const auto& [id, file] :
       {std::pair{OptionId::Png, &request.png}, std::pair{OptionId::Window, &request.window},
        std::pair{OptionId::Icons, &request.icons}}) {
    // emplace() replaces any earlier value, so when an option is repeated the last one given wins.
    for (const std::string& v : Given(given, id).values) {
      if (auto error = ReadFileName(id, v, file->emplace())) {
        return error;
      }
    }
  }
  for (const std::string& v : Given(given, OptionId::Cell).values) {
    const auto cell = ParseWholeNumber(v);
    if (!cell || *cell < kMinCell || *cell > kMaxCell) {
      return Dashed(OptionId::Cell) + ": " + Quoted(v) + " is not a whole number from " +
             std::to_string(kMinCell) + " to " + std::to_string(kMaxCell);
    }
    request.cell = *cell;
  }
  // An absent option never equals the standard-output name, so this fires only when both options
  // were given as that name.
  if (request.png == kStandardOutputName && request.window == kStandardOutputName) {
    return Dashed(OptionId::Png) + " and " + Dashed(OptionId::Window) +
           " cannot both go to standard output";
  }
  if (!request.png && !request.window && !request.icons) {
    const auto withValue = [](OptionId id) { return Dashed(id) + ' ' + ValueName(Option(id)); };
    return withValue(OptionId::Png) + ", " + withValue(OptionId::Window) + " or " +
           withValue(OptionId::Icons) + " is required";
  }
  return std::nullopt;
}

}  // namespace torimoa
