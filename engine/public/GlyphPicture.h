#pragma once

// A hand-drawn glyph picture as plain data: the strokes of each pen, in the
// picture's own frame. The table of every picture is made at build time from
// the SVG files in pictures/ (make_glyph_strokes.py), so nothing is parsed
// when the program runs.

#include <cstdint>
#include <span>
#include <string_view>

namespace torimoa {

enum class PathVerb : std::uint8_t {
  MoveTo,   // takes one point: where the pen goes down
  CubicTo,  // takes three: two control points and the end
};

// A point of a stroke, in frame units (y downwards).
struct PathPoint {
  double x;
  double y;
};

// Everything one pen draws: solid black, round caps and joins.
struct GlyphInk {
  double penWidth;  // in frame units
  std::span<const PathVerb> verbs;
  std::span<const PathPoint> points;  // one for a move, three for a curve
};

struct GlyphPicture {
  std::string_view file;  // the SVG it was made from, e.g. "digit-0.svg"
  // The picture's own size (the SVG's width and height): the proportions
  // the sheet layouts expect.
  double width;
  double height;
  // The frame the strokes are written in (the SVG's view box, from (0, 0)),
  // finer than the size so that every coordinate is a whole number.
  double frameWidth;
  double frameHeight;
  std::span<const GlyphInk> inks;
};

// Every picture, ordered by file name.
std::span<const GlyphPicture> GlyphPictures();

// The picture made from `file`, or nullptr.
const GlyphPicture* FindGlyphPicture(std::string_view file);

}  // namespace torimoa
