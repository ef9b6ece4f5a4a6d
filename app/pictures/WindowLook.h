#pragma once

// The window's fixed look: colours, fonts and the client area. Positions and
// sizes are client pixels of the main window; font sizes are character
// heights in pixels.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace torimoa::look {

// Below the rows and settings, a strip for the digits of the integer sums
// and the buttons that print again, hand on and start over.
inline constexpr QSize kClientSize{917, 458};

inline constexpr QColor kNavy{0, 0, 128};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kYellow{255, 255, 0};
inline constexpr QColor kAqua{0, 255, 255};
inline constexpr QColor kGreen{0, 128, 0};

inline constexpr int kWindowFontPixels = 12;
inline constexpr int kLabelFontPixels = 19;
inline constexpr int kSpinFontPixels = 16;
inline constexpr int kRadioFontPixels = 16;
inline constexpr int kCountFontPixels = 24;
inline constexpr int kSetupFontPixels = 21;

// The status mark: its character, the top-left corner of its text, and the
// rectangle that erases it (left 10, top 10, right 50, bottom 60, right and
// bottom exclusive).
inline constexpr char16_t kMarkCharacter = u'●';
inline constexpr QPoint kMarkTopLeft{20, 20};
inline constexpr QRect kMarkArea{QPoint{10, 10}, QPoint{49, 59}};

// The families asked for, best first. IPAPGothic has the same metrics as the
// first two; after it any Japanese sans serif the system knows will do, and
// Qt's own fallback covers the rest, so no caption shows as empty boxes.
QStringList JapaneseFamilies();

// The first of JapaneseFamilies() that this system has, looked up once, so
// that no font asks the font system for the families it does not have.
// Needs the application object.
const QString& JapaneseFamily();

// A window font of that character height.
QFont WindowFont(int pixelSize, bool bold);

}  // namespace torimoa::look
