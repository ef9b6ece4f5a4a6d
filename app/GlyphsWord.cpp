// The glyphs word: a contact sheet of every glyph picture, so anyone can look
// at the whole hand-drawn set at once.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <iostream>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "GlyphsRequest.h"
#include "OffscreenWithoutDisplay.h"
#include "QtRemarks.h"
#include "WindowPictures.h"
#include "Words.h"

namespace torimoa {
namespace {

constexpr int kColumns = 10;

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
    const GlyphPicture* picture = table.entries[static_cast<std::size_t>(k)];
    if (picture == nullptr || !picture->ok()) {
      continue;
    }
    const QSizeF fitted = picture->sourceSize().scaled(QSizeF(cell - 2 * margin, cell - 2 * margin),
                                                       Qt::KeepAspectRatio);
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
QImage WindowPictures(const GlyphHolder& pictures) {
  struct Placed {
    Tile tile = Tile::Integers;
    QPoint at;
  };
  const Placed placed[] = {
      {Tile::Integers, {15, 39}},     {Tile::PlusMinus, {56, 39}},    {Tile::TimesDivide, {56, 95}},
      {Tile::Mixed, {56, 151}},       {Tile::Decimals, {15, 215}},    {Tile::PlusMinus, {56, 216}},
      {Tile::TimesDivide, {56, 272}}, {Tile::Mixed, {56, 328}},       {Tile::Fractions, {375, 39}},
      {Tile::PlusMinus, {416, 39}},   {Tile::TimesDivide, {417, 95}}, {Tile::Mixed, {416, 151}},
  };
  QImage image(897, 407 + 150, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 128));
  QPainter painter(&image);
  for (const Placed& p : placed) {
    painter.drawImage(p.at, TileImage(p.tile, TileSize(p.tile), pictures));
  }
  painter.fillRect(0, 407, image.width(), 150, Qt::white);
  int x = 10;
  for (const int side : kIconSizes) {
    painter.drawImage(x, 417, IconImage(side, pictures));
    painter.fillRect(x, 417 + 130 - side, side, side, QColor(0, 0, 128));
    painter.drawImage(x, 417 + 130 - side, IconImage(side, pictures));
    x += side + 12;
  }
  return image;
}

// The application icon as the desktop's icon theme takes it, in `folder`
// (made if missing): torimoa-SIDE.png at every theme size through `save`, and
// the scalable torimoa.svg.
template <typename Save>
bool SaveIcons(const GlyphHolder& holder, const std::string& folder, const Save& save) {
  if (!QDir().mkpath(QString::fromStdString(folder))) {
    std::cerr << "torimoa glyphs: cannot make the folder " << folder << "\n";
    return false;
  }
  const std::string stem = folder + "/torimoa";
  for (const int side : kThemeIconSizes) {
    if (!save(IconImage(side, holder), stem + '-' + std::to_string(side) + ".png")) {
      return false;
    }
  }
  const std::string svg = stem + ".svg";
  QSaveFile file(QString::fromStdString(svg));
  const QByteArray document = IconSvg(holder);
  if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() ||
      !file.commit()) {
    std::cerr << "torimoa glyphs: cannot write " << svg << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunGlyphsWord(std::span<const std::string_view> args) {
  GlyphsRequest request;
  if (auto error = ParseGlyphsRequest(args, request)) {
    std::cerr << "torimoa glyphs: " << *error << "\n";
    return kUsageError;
  }
  UseOffscreenPlatformWithoutDisplay();
  qInstallMessageHandler(KeepQtRemarksOffTheTerminal<Word::Glyphs>);
  int argc = 1;
  char name[] = "torimoa";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  const auto save = [](const QImage& image, const std::string& file) {
    if (!image.save(QString::fromStdString(file), "PNG")) {
      std::cerr << "torimoa glyphs: cannot write " << file << "\n";
      return false;
    }
    return true;
  };
  const GlyphHolder holder;
  if (request.png) {
    GlyphTable table;
    Button2Click(table, holder);
    if (!save(ContactSheet(table, request.cell), *request.png)) {
      return 1;
    }
  }
  if (request.window && !save(WindowPictures(holder), *request.window)) {
    return 1;
  }
  if (request.icons && !SaveIcons(holder, *request.icons, save)) {
    return 1;
  }
  return 0;
}

}  // namespace torimoa
