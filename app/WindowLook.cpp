/*
 * Picks one Japanese sans-serif family for the window from a list in order of preference, and
 * makes the window's fonts in it at a given pixel size.
 */
#include "WindowLook.h"

#include <QFontDatabase>
#include <QStringList>

namespace torimoa::look {

QStringList JapaneseFamilies() {
  return {
      QStringLiteral("ＭＳ Ｐゴシック"),  QStringLiteral("MS PGothic"),
      QStringLiteral("IPAPGothic"),       QStringLiteral("IPAexGothic"),
      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
      QStringLiteral("VL PGothic"),       QStringLiteral("TakaoPGothic"),
      QStringLiteral("IPAGothic"),        QStringLiteral("Droid Sans Fallback"),
  };
}

const QString& JapaneseFamily() {
  // Found once and kept, so fonts installed later are not seen; when none is installed, the first
  // name is still used and the sans-serif hint leaves the choice to Qt's font matching.
  static const QString found = [] {
    const QStringList families = JapaneseFamilies();
    for (const QString& family : families) {
      if (QFontDatabase::hasFamily(family)) {
        return family;
      }
    }
    return families.constFirst();
  }();
  return found;
}

QFont WindowFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamily(JapaneseFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace torimoa::look
