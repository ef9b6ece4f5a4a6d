/*
 * Loads every glyph picture once, at construction. Each non-empty file name becomes a resource
 * path, which is parsed into a GlyphPicture unless an earlier entry already named it, and the
 * result is stored for its entry. pictureFor then hands out that shared pointer, which stays valid
 * while the holder lives because the parsed list owns the pictures.
 */
#include <QString>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "GlyphPicture.h"
#include "GlyphTable.h"

namespace torimoa {
namespace {

// The picture behind every entry of the table; entries 10 and 19 share the
// decimal point, entry 22 has none.
constexpr std::array<std::string_view, glyph::kCount> kEntryFiles = {
    "digit-0.svg",
    "digit-1.svg",
    "digit-2.svg",
    "digit-3.svg",
    "digit-4.svg",
    "digit-5.svg",
    "digit-6.svg",
    "digit-7.svg",
    "digit-8.svg",
    "digit-9.svg",
    "decimal-point.svg",
    "plus.svg",
    "minus.svg",
    "times.svg",
    "divide.svg",
    "equals.svg",
    "parenthesis-open.svg",
    "parenthesis-close.svg",
    "name-label.svg",
    "decimal-point.svg",
    "coffee-cup.svg",
    "answer-box.svg",
    "",
    "circled-01.svg",
    "circled-02.svg",
    "circled-03.svg",
    "circled-04.svg",
    "circled-05.svg",
    "circled-06.svg",
    "circled-07.svg",
    "circled-08.svg",
    "circled-09.svg",
    "circled-10.svg",
    "circled-11.svg",
    "circled-12.svg",
    "circled-13.svg",
    "circled-14.svg",
    "circled-15.svg",
    "circled-16.svg",
    "circled-17.svg",
    "circled-18.svg",
    "circled-19.svg",
    "circled-20.svg",
    "circled-21.svg",
    "circled-22.svg",
    "circled-23.svg",
    "circled-24.svg",
    "circled-25.svg",
    "circled-26.svg",
    "circled-27.svg",
    "circled-28.svg",
    "circled-29.svg",
    "circled-30.svg",
};

// The pictures are embedded in the program under this resource folder.
constexpr std::string_view kResourceFolder = ":/glyphs/";

}  // namespace

struct GlyphHolder::Pictures {
  // Each file parsed once; entries point into this list.
  std::vector<std::unique_ptr<GlyphPicture>> parsed;
  // Entry k's picture, or nullptr for an entry with no file.
  std::array<const GlyphPicture*, glyph::kCount> byEntry{};
};

GlyphHolder::GlyphHolder() : pictures_(std::make_unique<Pictures>()) {
  for (std::size_t k = 0; k < kEntryFiles.size(); ++k) {
    const std::string_view file = kEntryFiles[k];
    // Entry 22's empty name gives no picture, so its byEntry slot stays nullptr.
    if (file.empty()) {
      continue;
    }
    const QString path =
        QString::fromUtf8(kResourceFolder.data(), static_cast<qsizetype>(kResourceFolder.size())) +
        QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    const GlyphPicture* picture = nullptr;
    // A search over the pictures parsed so far. For entry 19 it finds the decimal point parsed for
    // entry 10, so both entries share one picture.
    for (const auto& parsed : pictures_->parsed) {
      if (parsed->fileName() == path) {
        picture = parsed.get();
      }
    }
    if (picture == nullptr) {
      // Each picture sits behind a unique_ptr, so its address stays fixed as the vector grows and
      // earlier byEntry pointers stay valid.
      pictures_->parsed.push_back(std::make_unique<GlyphPicture>(path));
      picture = pictures_->parsed.back().get();
    }
    pictures_->byEntry[k] = picture;
  }
}

GlyphHolder::~GlyphHolder() = default;

const GlyphPicture* GlyphHolder::pictureFor(int k) const {
  // An index outside the table gives nullptr instead of a read past the array.
  if (k < 0 || k >= glyph::kCount) {
    return nullptr;
  }
  return pictures_->byEntry[static_cast<std::size_t>(k)];
}

}  // namespace torimoa
