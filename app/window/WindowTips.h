#pragma once

// The tooltips of the window's settings and count buttons: what each one
// really does, in the words of the teachers and parents who use it.

#include <QString>

#include <string_view>

#include "GeneratorRows.h"

namespace torimoa::tips {

extern const char16_t kSheets[];
extern const char16_t kLargestInteger[];
extern const char16_t kLargestDenominator[];
extern const char16_t kLargestWhole[];
extern const char16_t kAnswers[];
extern const char16_t kPreview[];
extern const char16_t kDecimalAddSub[];
extern const char16_t kDecimalMulDiv[];
extern const char16_t kPrinterSetup[];

// "整数のたし算とひき算の問題を5問のせたプリントを、…"
QString CountButton(const GeneratorRow& row, int count);

// A row tile's tip (its object name in the window): which sheets its row
// makes, and that the number buttons to its right print them. The kind tiles
// (整数, 分数, 小数) speak for their three rows. Empty for an unknown name.
QString Tile(std::string_view tileName);

}  // namespace torimoa::tips
