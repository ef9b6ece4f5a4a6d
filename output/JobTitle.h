#pragma once

// The names a run's print jobs carry in the queue, in the teacher's words:
// "トリモア 整数のたし算とひき算 20問 3/200", "… 20問 答え 1/5", so that a
// queue list says which sheets are waiting and how far the run has gone.

#include <QString>

#include <cstdint>

#include "GeneratorRows.h"

namespace torimoa {

// 整数, 分数 or 小数.
QString KindWord(NumberKind kind);

// What a row's operations are called: "たし算とひき算", "かけ算とわり算", and
// for the mixed rows "混合計算", or spelled out where there is room (a tip).
enum class GroupWording { Short, SpelledOut };
QString GroupWords(OperationGroup group, GroupWording wording = GroupWording::Short);

// What a row's sheets practise: "整数のたし算とひき算", "分数の混合計算".
QString RowWords(const GeneratorRow& row);

// The title every job of the run starts with: "トリモア 整数のたし算とひき算 20問".
QString RunTitle(const GeneratorRow& row, int perSheet);

// The title of page `page` of a run of `pages`, whose first `sheets` pages
// are the pupils' sheets and the rest the answer key's pages: "<run title>
// 3/200" for a sheet, "<run title> 答え 1/5" for a key page. A run without a
// key (or whose split is not known, `sheets` 0) counts every page as a sheet.
QString JobTitle(const QString& runTitle, std::int64_t page, std::int64_t pages,
                 std::int64_t sheets = 0);

}  // namespace torimoa
