#pragma once

// The names a run's print jobs carry in the queue, in the teacher's words:
// "トリモア 整数のたし算とひき算 20問 3/200", so that a queue list says which
// sheets are waiting and how far the run has gone.

#include <QString>

#include <cstdint>

#include "GeneratorRows.h"

namespace torimoa {

// What a row's sheets practise: "整数のたし算とひき算", "分数の混合計算".
// 整数, 分数 or 小数.
QString KindWord(NumberKind kind);

QString RowWords(const GeneratorRow& row);

// The title every job of the run starts with: "トリモア 整数のたし算とひき算 20問".
QString RunTitle(const GeneratorRow& row, int perSheet);

// The title of sheet `sheet` of `count`: "<run title> 3/200".
QString JobTitle(const QString& runTitle, std::int64_t sheet, std::int64_t count);

}  // namespace torimoa
