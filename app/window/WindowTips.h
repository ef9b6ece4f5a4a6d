#pragma once

// The tooltips of the window's settings and count buttons: what each one
// really does, in the words of the teachers and parents who use it.

#include <QString>

#include "GeneratorRows.h"

namespace torimoa::tips {

extern const char16_t kSheets[];
extern const char16_t kLargestInteger[];
extern const char16_t kLargestDenominator[];
extern const char16_t kLargestWhole[];
extern const char16_t kAnswers[];
extern const char16_t kAnswerKey[];
extern const char16_t kPreview[];
extern const char16_t kDecimalAddSub[];
extern const char16_t kDecimalMulDiv[];
extern const char16_t kPrinterSetup[];

// "整数のたし算とひき算の問題を5問のせたプリントを、…"
QString CountButton(const GeneratorRow& row, int count);

}  // namespace torimoa::tips
