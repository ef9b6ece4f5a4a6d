/*
 * Builds the Japanese job titles of a printer run: a row's number kind and operation group make
 * the run title, and JobTitle adds the page's place in the run, numbering answer pages apart from
 * problem sheets.
 */
#include "JobTitle.h"

namespace torimoa {

QString KindWord(NumberKind kind) {
  switch (kind) {
    case NumberKind::Integer:
      return QStringLiteral("整数");
    case NumberKind::Fraction:
      return QStringLiteral("分数");
    case NumberKind::Decimal:
      return QStringLiteral("小数");
  }
  return {};
}

// Only Mixed has two wordings; the other groups ignore wording.
QString GroupWords(OperationGroup group, GroupWording wording) {
  switch (group) {
    case OperationGroup::AddSub:
      return QStringLiteral("たし算とひき算");
    case OperationGroup::MulDiv:
      return QStringLiteral("かけ算とわり算");
    case OperationGroup::Mixed:
      return wording == GroupWording::SpelledOut
                 ? QStringLiteral("たし算・ひき算とかけ算・わり算をまぜた計算")
                 : QStringLiteral("混合計算");
  }
  return {};
}

QString RowWords(const GeneratorRow& row) {
  return QStringLiteral("%1の%2").arg(KindWord(row.kind), GroupWords(row.group));
}

QString RunTitle(const GeneratorRow& row, int perSheet) {
  return QStringLiteral("トリモア %1 %2問").arg(RowWords(row)).arg(perSheet);
}

QString JobTitle(const QString& runTitle, std::int64_t page, std::int64_t pages,
                 std::int64_t sheets) {
  // Example: pages 10, sheets 5 and page 7 give "<run> 答え 2/5"; with sheets 0, or sheets at least
  // pages, every page is numbered out of pages.
  if (sheets <= 0 || sheets >= pages) {
    return QStringLiteral("%1 %2/%3").arg(runTitle).arg(page).arg(pages);
  }
  if (page <= sheets) {
    return QStringLiteral("%1 %2/%3").arg(runTitle).arg(page).arg(sheets);
  }
  return QStringLiteral("%1 答え %2/%3").arg(runTitle).arg(page - sheets).arg(pages - sheets);
}

}  // namespace torimoa
