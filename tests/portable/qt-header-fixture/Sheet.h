#pragma once

// A header that the Qt-header scan must refuse (test engine_without_qt_finds_one).

#include <array>
#include <QString>

inline std::array<int, 1> kNothing{};
