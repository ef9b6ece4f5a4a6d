#include "WindowLook.h"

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

QFont WindowFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(JapaneseFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace torimoa::look
