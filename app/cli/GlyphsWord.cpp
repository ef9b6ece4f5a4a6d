// The glyphs word: a contact sheet of every glyph picture, so anyone can look
// at the whole hand-drawn set at once.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GlyphPainting.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "GlyphsRequest.h"
#include "OffscreenPlatform.h"
#include "OutputFile.h"
#include "QtRemarks.h"
#include "WindowLook.h"
#include "WindowPictures.h"
#include "Words.h"

namespace torimoa {
namespace {

constexpr int kColumns = 10;
constexpr int kRunFailure = 1;

// Makes `path` and the folders above it that are missing, as mkdir -p does;
// the errno of the step that failed, or 0.
int MakeFolders(const std::string& path) {
  std::string made;
  std::size_t at = 0;
  while (at != std::string::npos) {
    at = path.find('/', at + 1);
    made = path.substr(0, at);
    if (made.empty() || made.ends_with('/')) {
      continue;
    }
    if (::mkdir(made.c_str(), 0777) != 0 && errno != EEXIST) {
      return errno;
    }
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return errno;
  }
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

void Say(const std::string& line) {
  std::cerr << "torimoa glyphs: " << line << '\n';
}

// A file's bytes (a PNG, or the icon's SVG) ready to be written where `path`
// points.
struct Encoded {
  std::string path;
  QByteArray bytes;
};

// The PNG file of `image`; empty if it could not be encoded.
QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    return {};
  }
  return bytes;
}

// Every entry in a grid, ten to a row in index order, each picture as large
// as its cell allows with its own proportions, its frame in pale blue and its
// index above it. Entry 22 shows only its number.
QImage ContactSheet(const GlyphTable& table, int cell) {
  const int label = cell / 6;
  const int rows = (glyph::kCount + kColumns - 1) / kColumns;
  QImage sheet(kColumns * cell, rows * (cell + label), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(std::max(8, label * 7 / 10));
  painter.setFont(font);
  const int margin = cell / 12;
  for (int k = 0; k < glyph::kCount; ++k) {
    const int x = (k % kColumns) * cell;
    const int y = (k / kColumns) * (cell + label);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(QRect(x, y, cell, label), Qt::AlignCenter, QString::number(k));
    painter.setPen(QColor(225, 225, 225));
    painter.drawRect(x, y, cell - 1, cell + label - 1);
    const GlyphPicture* picture = GlyphEntry(table, k);
    if (picture == nullptr) {
      continue;
    }
    const QSizeF fitted =
        QSizeF(picture->width, picture->height)
            .scaled(QSizeF(cell - 2 * margin, cell - 2 * margin), Qt::KeepAspectRatio);
    const int w = static_cast<int>(fitted.width());
    const int h = static_cast<int>(fitted.height());
    const int left = x + (cell - w) / 2;
    const int top = y + label + (cell - h) / 2 - margin / 2;
    painter.setPen(QColor(170, 200, 240));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left, top, w - 1, h - 1);
    DrawGlyph(painter, table, k, left, top, left + w, top + h);
  }
  return sheet;
}

// The window's pictures where the window puts them (tiles at their places
// and sizes on navy), and the application icon at every size, also on white.
QImage WindowPictures(const GlyphTable& pictures) {
  const int band = look::kClientSize.height();  // the icons' white band starts here
  QImage image(look::kClientSize.width(), band + 150, QImage::Format_RGB32);
  image.fill(look::kNavy);
  QPainter painter(&image);
  for (const TilePlacement& place : kWindowTiles) {
    painter.drawImage(place.box.topLeft(), TileImage(place.shows, place.box.size(), pictures));
  }
  painter.fillRect(0, band, image.width(), 150, Qt::white);
  int x = 10;
  for (const int side : kIconSizes) {
    const QImage icon = IconImage(side, pictures);
    painter.drawImage(x, band + 10, icon);
    painter.fillRect(x, band + 140 - side, side, side, look::kNavy);
    painter.drawImage(x, band + 140 - side, icon);
    x += side + 12;
  }
  return image;
}

// The application icon as the desktop's icon theme takes it, in `folder`:
// torimoa-SIDE.png at every theme size and the scalable torimoa.svg.
void AddIcons(const GlyphTable& glyphs, const std::string& folder, std::vector<Encoded>& files) {
  const std::string stem = folder + "/torimoa";
  for (const int side : kThemeIconSizes) {
    files.push_back(
        {stem + '-' + std::to_string(side) + ".png", PngBytes(IconImage(side, glyphs))});
  }
  files.push_back({stem + ".svg", IconSvg(glyphs)});
}

}  // namespace

int RunGlyphsWord(std::span<const std::string_view> args) {
  GlyphsRequest request;
  if (auto error = ParseGlyphsRequest(args, request)) {
    Say(*error);
    return kUsageError;
  }
  for (const auto& file : {request.png, request.window}) {
    if (file == OutputFile::kStandardOutput && isatty(STDOUT_FILENO) == 1) {
      Say("standard output is a terminal; send the PNG into a file or a pipe");
      return kRunFailure;
    }
  }
  UseOffscreenPlatformUnlessChosen();
  qInstallMessageHandler(KeepQtRemarksOffTheTerminal<Word::Glyphs>);
  int argc = 1;
  char name[] = "torimoa";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  GlyphTable glyphs;
  FillGlyphTable(glyphs);

  // Every image is drawn and encoded first, and every file written before
  // any takes its place, so a failure leaves neither a truncated PNG nor
  // the first of two files behind.
  std::vector<Encoded> images;
  if (request.png) {
    images.push_back({*request.png, PngBytes(ContactSheet(glyphs, request.cell))});
  }
  if (request.window) {
    images.push_back({*request.window, PngBytes(WindowPictures(glyphs))});
  }
  if (request.icons) {
    // The folder is made if it is missing (its files are new ones).
    if (const int error = MakeFolders(*request.icons); error != 0) {
      const char* why = strerrordesc_np(error);
      Say("cannot make the folder " + FileInMessages(*request.icons) + " (" +
          (why != nullptr ? why : "error " + std::to_string(error)) + ")");
      return kRunFailure;
    }
    AddIcons(glyphs, *request.icons, images);
  }
  std::vector<std::unique_ptr<OutputFile>> files;
  for (const Encoded& image : images) {
    if (image.bytes.isEmpty()) {
      Say(FileInMessages(image.path) + ": the image could not be encoded");
      return kRunFailure;
    }
    auto& file = files.emplace_back(std::make_unique<OutputFile>(image.path));
    if (!file->open() || !file->write(image.bytes) || !file->finish()) {
      Say(FileInMessages(image.path) + ": " + file->failure());
      return kRunFailure;
    }
  }
  for (const auto& file : files) {
    if (!file->commit()) {
      Say(FileInMessages(file->path()) + ": " + file->failure());
      return kRunFailure;
    }
  }
  return 0;
}

}  // namespace torimoa
