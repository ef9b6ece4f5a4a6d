#pragma once

// The main window's pictures: the tiles that name each row of count buttons
// (white lettering on blue) and the application icon. They are not on the
// sheets, so the lettering comes from the window's font; the signs on the
// tiles and the marks on the icon's worksheet are the glyph pictures of the
// glyph table, drawn from their strokes.
//
// All functions draw afresh at the size asked for; call them once when the
// window is built. QPixmap and QIcon need the QGuiApplication to exist; the
// QImage functions do not.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <string_view>

#include "GeneratorRows.h"

namespace torimoa {

struct GlyphTable;

enum class Tile {
  Integers,     // 整数, written top to bottom
  Fractions,    // 分数, top to bottom
  Decimals,     // 小数, top to bottom
  PlusMinus,    // plus and minus signs: the addition-and-subtraction rows
  TimesDivide,  // multiplication and division signs
  Mixed,        // 混合: the rows that mix both
};

inline constexpr std::array<Tile, 6> kAllTiles = {Tile::Integers,    Tile::Fractions,
                                                  Tile::Decimals,    Tile::PlusMinus,
                                                  Tile::TimesDivide, Tile::Mixed};

struct TilePlacement {
  std::string_view name;  // the window's object name for it
  Tile shows;
  QRect box;  // in the window, in pixels
  NumberKind kind;
  // The row beside it, for an operation tile; none for a kind tile, which
  // speaks for its three rows.
  std::optional<RowId> row = std::nullopt;
};

// The tiles where the window shows them: kind tiles down the left of each
// block, operation tiles beside them, each row of operation tiles followed by
// its count buttons.
inline constexpr std::array<TilePlacement, 12> kWindowTiles{{
    {"integersTile", Tile::Integers, {15, 39, 35, 161}, NumberKind::Integer},
    {"fractionsTile", Tile::Fractions, {375, 39, 35, 162}, NumberKind::Fraction},
    {"decimalsTile", Tile::Decimals, {15, 215, 34, 160}, NumberKind::Decimal},
    {"intAddSubTile",
     Tile::PlusMinus,
     {56, 39, 145, 49},
     NumberKind::Integer,
     RowId::IntegerAddSub},
    {"fracAddSubTile",
     Tile::PlusMinus,
     {416, 39, 145, 49},
     NumberKind::Fraction,
     RowId::FractionAddSub},
    {"decAddSubTile",
     Tile::PlusMinus,
     {56, 216, 145, 49},
     NumberKind::Decimal,
     RowId::DecimalAddSub},
    {"intMulDivTile",
     Tile::TimesDivide,
     {56, 95, 145, 49},
     NumberKind::Integer,
     RowId::IntegerMulDiv},
    {"fracMulDivTile",
     Tile::TimesDivide,
     {417, 95, 145, 49},
     NumberKind::Fraction,
     RowId::FractionMulDiv},
    {"decMulDivTile",
     Tile::TimesDivide,
     {56, 272, 145, 49},
     NumberKind::Decimal,
     RowId::DecimalMulDiv},
    {"intMixedTile", Tile::Mixed, {56, 151, 145, 49}, NumberKind::Integer, RowId::IntegerMixed},
    {"fracMixedTile", Tile::Mixed, {416, 151, 145, 49}, NumberKind::Fraction, RowId::FractionMixed},
    {"decMixedTile", Tile::Mixed, {56, 328, 145, 49}, NumberKind::Decimal, RowId::DecimalMixed},
}};

// The tile's size in the window, in pixels: 35 x 161 (整数), 35 x 162 (分数),
// 34 x 160 (小数), 145 x 49 (the sign and 混合 tiles).
QSize TileSize(Tile tile);

// The tile drawn at size (any size works; TileSize(tile) is the one the window
// uses): a blue panel with a lighter rim and white lettering, opaque.
QImage TileImage(Tile tile, QSize size, const GlyphTable& pictures);
QPixmap TilePicture(Tile tile, QSize size, const GlyphTable& pictures);

// The icon sizes, square, in pixels.
inline constexpr std::array<int, 6> kIconSizes = {128, 64, 48, 32, 24, 16};
// The sizes the program installs into the desktop's icon theme (hicolor), in
// pixels: those of the window's icon and 256 for large launchers and stores.
inline constexpr std::array<int, 7> kThemeIconSizes = {256, 128, 64, 48, 32, 24, 16};

// The application icon at one size: a worksheet with a pencil, drawn for that
// size (fewer details when small), on a transparent background, 32 bits.
QImage IconImage(int side, const GlyphTable& pictures);
// Every size of kIconSizes in one icon, for QWidget::setWindowIcon or
// QGuiApplication::setWindowIcon.
QIcon ApplicationIcon(const GlyphTable& pictures);
// The same icon as a scalable SVG document, drawn by the same code with the
// details of the large sizes; its view box is the 128-unit square the icon is
// drawn in. Empty if the drawing holds something an SVG document here cannot
// say (see SvgDrawing.h).
QByteArray IconSvg(const GlyphTable& pictures);

}  // namespace torimoa
