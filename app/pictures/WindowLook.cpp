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
  static const QString found = [] {
    // One listing of the installed families, then plain comparisons:
    // QFontDatabase::hasFamily() asks fontconfig to resolve every name it
    // does not know as an alias, a search of several milliseconds for each
    // family of the list that is not installed.
    const QStringList installed = QFontDatabase::families();
    const QStringList families = JapaneseFamilies();
    for (const QString& family : families) {
      if (installed.contains(family, Qt::CaseInsensitive)) {
        return family;
      }
    }
    // None under its own name: perhaps under another (a localised name, an
    // alias set up by the system), which only the slow search finds.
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
