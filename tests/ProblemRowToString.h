#pragma once

// Lets QCOMPARE show a ProblemRow when two rows differ.

#include <QtTest>

#include <string>

#include "ProblemTable.h"

namespace QTest {
template <>
inline char* toString(const torimoa::ProblemRow& row) {
  std::string text;
  for (const std::int32_t v : row) {
    text += (text.empty() ? "" : ",") + std::to_string(v);
  }
  return qstrdup(text.c_str());
}
}  // namespace QTest
