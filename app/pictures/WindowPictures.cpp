#include "WindowPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <array>

#include "GlyphPainting.h"
#include "GlyphTable.h"
#include "PhraseText.h"
#include "Phrases.h"
#include "SvgDrawing.h"
#include "WindowLook.h"

namespace torimoa {
namespace {

const QColor kNavy(0, 0, 128);  // the window's background, round the tiles' corners
const QColor kTileTop(48, 118, 228);
const QColor kTileBottom(22, 72, 186);
const QColor kTileRim(140, 185, 255);
// The signs on the tiles are as bold as the tiles' lettering.
constexpr qreal kTilePenScale = 1.5;

// Every tile's lettering is the labels' bold font, scaled to the size the
// tile wants: the font system looks each new size of a font up afresh (about
// a millisecond of the window's start each), and the kind tiles and 混合
// would otherwise take three sizes of their own. In pixels.
constexpr int kLetteringPixels = look::kLabelFontPixels;

void DrawPanel(QPainter& painter, QSize size) {
  const QRectF panel = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min<qreal>(5.0, std::min(size.width(), size.height()) / 6.0);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, kTileTop);
  fill.setColorAt(1, kTileBottom);
  painter.setPen(QPen(kTileRim, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(panel, radius, radius);
}

// Two signs side by side, each in a digit frame tall enough that the sign's
// ink fills most of the tile's height, in white.
void DrawSigns(QPainter& painter, QSize size, const GlyphPicture* first,
               const GlyphPicture* second) {
  const qreal frameHeight = size.height() * 1.3;
  const qreal frameWidth = frameHeight * 101.0 / 142.0;
  const qreal top = (size.height() - frameHeight) / 2.0;
  const std::array<qreal, 2> centres{size.width() * 0.34, size.width() * 0.66};
  const std::array<const GlyphPicture*, 2> signs{first, second};
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (signs[i] != nullptr) {
      DrawGlyphPicture(painter, *signs[i],
                       QRectF(centres[i] - frameWidth / 2, top, frameWidth, frameHeight),
                       kTilePenScale, Qt::white);
    }
  }
}

// White lettering of pixelSize centred in box.
void DrawLetters(QPainter& painter, const QRectF& box, int pixelSize, const QString& text) {
  const qreal scale = std::max(1, pixelSize) / static_cast<qreal>(kLetteringPixels);
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(scale, scale);
  painter.setFont(look::WindowFont(kLetteringPixels, true));
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 0, box.width() / scale, box.height() / scale), Qt::AlignCenter, text);
  painter.restore();
}

// Characters written top to bottom, each centred in its share of the height.
void DrawVertical(QPainter& painter, QSize size, const QString& text) {
  const int count = static_cast<int>(text.size());
  const int share = size.height() / std::max(1, count);
  const int pixelSize = std::min(size.width() * 4 / 5, share * 7 / 10);
  // Whole pixels, as the window places everything.
  const int firstTop = (size.height() - share * count) / 2;
  for (int i = 0; i < count; ++i) {
    DrawLetters(painter, QRectF(0, firstTop + i * share, size.width(), share), pixelSize,
                text.mid(i, 1));
  }
}

void DrawHorizontal(QPainter& painter, QSize size, const QString& text) {
  DrawLetters(painter, QRectF(QPointF(0, 0), size), size.height() * 3 / 5, text);
}

// ---- the icon, drawn in a 128-unit square

constexpr int kIconUnits = 128;

void DrawSheet(QPainter& painter, int side) {
  const QRectF sheet(22, 8, 72, 110);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawRoundedRect(sheet.translated(4, 4), 4, 4);
  painter.setPen(QPen(QColor(150, 150, 160), side >= 48 ? 2.0 : 128.0 / side));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(sheet, 4, 4);
}

// The worksheet's lines: hand-drawn glyphs where there is room for them,
// grey strokes where there is not.
void DrawSheetLines(QPainter& painter, int side, const GlyphTable& pictures) {
  if (side >= 96) {
    const auto glyph = [&](int k, qreal x, qreal y, qreal w, qreal h) {
      if (const GlyphPicture* picture = GlyphEntry(pictures, k)) {
        DrawGlyphPicture(painter, *picture, QRectF(x, y, w, h));
      }
    };
    glyph(glyph::kNameLabel, 30, 14, 26, 10.5);
    painter.setPen(QPen(QColor(120, 120, 130), 1.2));
    painter.drawLine(QPointF(58, 24), QPointF(86, 24));
    const int rows[3][5] = {
        {glyph::Circled(1), glyph::Digit(3), glyph::kPlus, glyph::Digit(4), glyph::kEquals},
        {glyph::Circled(2), glyph::Digit(8), glyph::kMinus, glyph::Digit(5), glyph::kEquals},
        {glyph::Circled(3), glyph::Digit(2), glyph::kMultiply, glyph::Digit(6), glyph::kEquals}};
    for (int r = 0; r < 3; ++r) {
      const qreal y = 34 + r * 26;
      for (int c = 0; c < 5; ++c) {
        glyph(rows[r][c], 27 + c * 10.5, y, 11, 15.5);
      }
      glyph(glyph::kAnswerBox, 80, y + 2, 10, 11);
    }
    return;
  }
  painter.setPen(QPen(QColor(110, 110, 120), side >= 32 ? 7.0 : 10.0, Qt::SolidLine, Qt::RoundCap));
  const int lines = side >= 32 ? 4 : 3;
  for (int i = 0; i < lines; ++i) {
    const qreal y = 26 + i * (side >= 32 ? 22 : 28);
    painter.drawLine(QPointF(34, y), QPointF(i == 0 ? 60 : 82, y));
  }
}

void DrawPencil(QPainter& painter, int side) {
  painter.save();
  painter.translate(60, 112);  // the point
  painter.rotate(-50);         // the pencil rises to the upper right
  const qreal half = side >= 32 ? 8.0 : 11.0;
  const qreal length = side >= 32 ? 82.0 : 78.0;
  const QPen outline(QColor(60, 45, 20), side >= 48 ? 1.5 : 128.0 / side);
  painter.setPen(outline);
  // wood cone and graphite point
  painter.setBrush(QColor(238, 200, 150));
  painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(18, -half), QPointF(18, half)}));
  painter.setBrush(QColor(50, 50, 55));
  painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(6, -half / 3), QPointF(6, half / 3)}));
  // body
  painter.setBrush(QColor(255, 196, 0));
  painter.drawRect(QRectF(18, -half, length - 34, 2 * half));
  if (side >= 48) {
    painter.setPen(QPen(QColor(220, 150, 0), 2));
    painter.drawLine(QPointF(19, 0), QPointF(length - 17, 0));
    painter.setPen(outline);
  }
  // ferrule and eraser
  painter.setBrush(QColor(190, 195, 205));
  painter.drawRect(QRectF(length - 16, -half, 6, 2 * half));
  painter.setBrush(QColor(240, 130, 150));
  painter.drawRoundedRect(QRectF(length - 10, -half, 10, 2 * half), 3, 3);
  painter.restore();
}

// The whole icon in its 128-unit square; side, in device pixels, chooses the
// details and the line widths that stay legible at that size.
void DrawIcon(QPainter& painter, int side, const GlyphTable& pictures) {
  DrawSheet(painter, side);
  DrawSheetLines(painter, side, pictures);
  DrawPencil(painter, side);
}

}  // namespace

QSize TileSize(Tile tile) {
  const auto* place = std::find_if(kWindowTiles.begin(), kWindowTiles.end(),
                                   [tile](const TilePlacement& p) { return p.shows == tile; });
  return place != kWindowTiles.end() ? place->box.size() : QSize();
}

QImage TileImage(Tile tile, QSize size, const GlyphTable& pictures) {
  if (size.isEmpty()) {
    return {};
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kNavy);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  DrawPanel(painter, size);
  switch (tile) {
    case Tile::Integers:
      DrawVertical(painter, size, Phrase(KindPhrase(NumberKind::Integer)));
      break;
    case Tile::Fractions:
      DrawVertical(painter, size, Phrase(KindPhrase(NumberKind::Fraction)));
      break;
    case Tile::Decimals:
      DrawVertical(painter, size, Phrase(KindPhrase(NumberKind::Decimal)));
      break;
    case Tile::PlusMinus:
      DrawSigns(painter, size, GlyphEntry(pictures, glyph::kPlus),
                GlyphEntry(pictures, glyph::kMinus));
      break;
    case Tile::TimesDivide:
      DrawSigns(painter, size, GlyphEntry(pictures, glyph::kMultiply),
                GlyphEntry(pictures, glyph::kDivide));
      break;
    case Tile::Mixed:
      DrawHorizontal(painter, size, Phrase(RowTileName(OperationGroup::Mixed)));
      break;
  }
  return image;
}

QPixmap TilePicture(Tile tile, QSize size, const GlyphTable& pictures) {
  return QPixmap::fromImage(TileImage(tile, size, pictures));
}

QImage IconImage(int side, const GlyphTable& pictures) {
  if (side <= 0) {
    return {};
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / static_cast<qreal>(kIconUnits), side / static_cast<qreal>(kIconUnits));
  DrawIcon(painter, side, pictures);
  return image;
}

QByteArray IconSvg(const GlyphTable& pictures) {
  SvgDrawing drawing(QRect(0, 0, kIconUnits, kIconUnits), Phrase(phrase::kProgramName),
                     QStringLiteral("A worksheet and a pencil: the application icon"));
  {
    QPainter painter(&drawing);
    DrawIcon(painter, kIconUnits, pictures);
  }
  return drawing.complete() ? drawing.document() : QByteArray();
}

QIcon ApplicationIcon(const GlyphTable& pictures) {
  QIcon icon;
  for (const int side : kIconSizes) {
    icon.addPixmap(QPixmap::fromImage(IconImage(side, pictures)));
  }
  return icon;
}

}  // namespace torimoa
