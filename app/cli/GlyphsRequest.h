#pragma once

// The glyphs word's command line. Plain C++, so the same rules are tested
// without a display.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "CommandLine.h"

namespace torimoa {

// The side of one grid cell of the contact sheet, in pixels.
inline constexpr std::int32_t kMinCell = 24;
inline constexpr std::int32_t kMaxCell = 1000;

struct GlyphsRequest {
  std::optional<std::string> png;     // --png FILE, its bytes as given
  std::optional<std::string> window;  // --window FILE, its bytes as given
  std::optional<std::string> icons;   // --icons DIR, its bytes as given
  std::int32_t cell = 200;            // --cell N, pixels
};

// Parses the glyphs word's options; an error message on failure.
std::optional<std::string> ParseGlyphsRequest(std::span<const std::string_view> args,
                                              GlyphsRequest& request);

}  // namespace torimoa
