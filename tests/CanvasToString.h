/*
 * Specialises QTest::toString for recorded glyph and line calls, so a failing QCOMPARE prints each
 * call on its own indented line; the text is returned as a qstrdup copy, as QTest expects.
 */
#pragma once

// Lets QCOMPARE show recorded glyphs and lines when they differ.

#include <QtTest>

#include <string>
#include <vector>

#include "RecordingCanvas.h"

namespace QTest {
template <>
inline char* toString(const std::vector<torimoa::GlyphCall>& calls) {
  std::string text;
  for (const auto& c : calls) {
    // One line per glyph: its k, then left, top, right, bottom, e.g. "glyph 3 (10, 20, 30, 40)".
    text += "\n  glyph " + std::to_string(c.k) + " (" + std::to_string(c.left) + ", " +
            std::to_string(c.top) + ", " + std::to_string(c.right) + ", " +
            std::to_string(c.bottom) + ")";
  }
  return qstrdup(text.c_str());
}
template <>
inline char* toString(const std::vector<torimoa::LineCall>& calls) {
  std::string text;
  for (const auto& c : calls) {
    text += "\n  pen " + std::to_string(c.penWidth) + " (" + std::to_string(c.x1) + ", " +
            std::to_string(c.y1) + ") to (" + std::to_string(c.x2) + ", " + std::to_string(c.y2) +
            ")";
  }
  return qstrdup(text.c_str());
}
}  // namespace QTest
