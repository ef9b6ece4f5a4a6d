#pragma once

// The engine's phrases (plain UTF-8) as the desktop's widgets and pictures
// show them.

#include <QString>

#include <string>
#include <string_view>

namespace torimoa {

inline QString Phrase(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString Phrase(const std::string& utf8) {
  return Phrase(std::string_view(utf8));
}

}  // namespace torimoa
