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

QString RowWords(const GeneratorRow& row) {
  const QString kind = KindWord(row.kind);
  QString group;
  switch (row.group) {
    case OperationGroup::AddSub:
      group = QStringLiteral("たし算とひき算");
      break;
    case OperationGroup::MulDiv:
      group = QStringLiteral("かけ算とわり算");
      break;
    case OperationGroup::Mixed:
      group = QStringLiteral("混合計算");
      break;
  }
  return QStringLiteral("%1の%2").arg(kind, group);
}

QString RunTitle(const GeneratorRow& row, int perSheet) {
  return QStringLiteral("トリモア %1 %2問").arg(RowWords(row)).arg(perSheet);
}

QString JobTitle(const QString& runTitle, std::int64_t page, std::int64_t pages,
                 std::int64_t sheets) {
  if (sheets <= 0 || sheets >= pages) {
    return QStringLiteral("%1 %2/%3").arg(runTitle).arg(page).arg(pages);
  }
  if (page <= sheets) {
    return QStringLiteral("%1 %2/%3").arg(runTitle).arg(page).arg(sheets);
  }
  return QStringLiteral("%1 答え %2/%3").arg(runTitle).arg(page - sheets).arg(pages - sheets);
}

}  // namespace torimoa
