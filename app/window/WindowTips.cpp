/*
 * Holds the Japanese tooltip texts of the window's settings as UTF-16 arrays, and builds the tips
 * that depend on a row: CountButton for a count button, and Tile for a tile. Tile looks a tile's
 * object name up in a fixed table that holds three kind tiles, whose tip names their number kind,
 * and nine row tiles, whose tip is built from the generator row found under the row's name. An
 * unknown name gives an empty string.
 */
#include "WindowTips.h"

#include <array>

#include "JobTitle.h"

namespace torimoa::tips {

const char16_t kSheets[] =
    u"印刷するプリントの枚数です。1枚ずつ別々に印刷します。\n"
    u"0にすると、何も印刷しません。";

const char16_t kLargestInteger[] =
    u"整数の問題に出てくる数の大きさを決めます。\n"
    u"・たし算とひき算：答え（ひき算ではひかれる数）がこの数をこえません。"
    u"200以上にしても、2けたまでの数どうしの計算（答えは196まで）のままです。\n"
    u"・かけ算とわり算：かけ算の答え（わり算ではわられる数）がこの数をこえません。"
    u"1080より大きくしても、それより大きい数は出ません。";

// The limited edits keep "10~99" first: it is what their tip has always said.
const char16_t kLargestDenominator[] =
    u"10~99\n"
    u"分数の問題に出てくる分母の上限です（10から99まで）。"
    u"式の分数も答えも、分母がこの数をこえません。";

const char16_t kLargestWhole[] =
    u"10~99\n"
    u"分数の問題の答えに出てくる帯分数の、整数の部分の上限です（10から99まで）。"
    u"式の分数の整数の部分は、いつも19までです。";

const char16_t kAnswers[] = u"チェックすると、どのプリントにも、下の方に答えを小さく印刷します。";

const char16_t kAnswerKey[] =
    u"チェックすると、プリントには答えをのせずに、左上に1から順に番号をつけます。"
    u"そのあとに、プリントの番号ごとに答えを並べた答えの紙を、別に印刷します。"
    u"先生が丸つけに使えます。「答えつき」もチェックすると、プリントの下の答えも残ります。";

const char16_t kPreview[] =
    u"チェックすると、印刷する前にプリントを画面で確かめられます。"
    u"確かめる画面で「印刷」を押すと印刷し、「閉じる」を押すと印刷しません。";

const char16_t kDecimalAddSub[] =
    u"小数のたし算とひき算に出てくる数のけた数です。\n"
    u"・小数第１位まで：3.4 + 5.8 のような数\n"
    u"・小数第２位まで：3.47 + 5.8 のような数（小数第１位までの数もまじります）";

const char16_t kDecimalMulDiv[] =
    u"小数のかけ算とわり算に出てくる数のけた数です。\n"
    u"・小数第２位まで：2.5 × 1.3 のように、かけ算の答えが小数第２位までになる数\n"
    u"・小数第４位まで：2.47 × 1.3 のように、かけ算の答えが小数第４位までになる数";

const char16_t kPrinterSetup[] =
    u"印刷に使うプリンタと、用紙の大きさ（A4・B5 など）と向き（縦・横）を選びます。\n"
    u"プリンタの一覧で「PDFファイルに保存」を選ぶと、プリントをPDFファイルに保存します。\n"
    u"印刷部数を2以上にすると、どのプリントもその数だけ印刷します。";

QString CountButton(const GeneratorRow& row, int count) {
  // The two-argument arg() fills %1 and %2 in one pass, and the second arg() then fills %3 with
  // the count, so a count of 5 ends the sentence's number as "5問".
  return QStringLiteral("%1の%2の問題を%3問のせたプリントを、作成枚数ぶん印刷します。")
      .arg(KindWord(row.kind), GroupWords(row.group, GroupWording::SpelledOut))
      .arg(count);
}

namespace {

// A kind tile has an empty row and a non-null kind; a row tile has the reverse. Tile tells the two
// apart by kind alone.
struct TileRows {
  std::string_view tile;
  std::string_view row;  // the row beside it; empty for a kind tile
  const char16_t* kind;  // the kind tile's number kind
};

// Three kind tiles first, then the nine rows, three for each kind.
constexpr std::array<TileRows, 12> kTileRows{{
    {"integersTile", {}, u"整数"},
    {"fractionsTile", {}, u"分数"},
    {"decimalsTile", {}, u"小数"},
    {"intAddSubTile", "int-addsub", nullptr},
    {"intMulDivTile", "int-muldiv", nullptr},
    {"intMixedTile", "int-mixed", nullptr},
    {"fracAddSubTile", "frac-addsub", nullptr},
    {"fracMulDivTile", "frac-muldiv", nullptr},
    {"fracMixedTile", "frac-mixed", nullptr},
    {"decAddSubTile", "dec-addsub", nullptr},
    {"decMulDivTile", "dec-muldiv", nullptr},
    {"decMixedTile", "dec-mixed", nullptr},
}};

}  // namespace

QString Tile(std::string_view tileName) {
  // A linear search, where the first entry with a matching name wins.
  for (const TileRows& tile : kTileRows) {
    if (tile.tile != tileName) {
      continue;
    }
    if (tile.kind != nullptr) {
      return QStringLiteral(
                 "%1の問題の3つの行（たし算とひき算、かけ算とわり算、混合計算）です。"
                 "右の数のボタン（1枚の問題数）を押すと印刷します。")
          .arg(QString::fromUtf16(tile.kind));
    }
    // If FindGeneratorRow does not know a row name, the loop goes on with the next entry, and the
    // result is empty unless a later entry has the same name.
    if (const GeneratorRow* row = FindGeneratorRow(tile.row)) {
      // 混合 is the teachers' word; the tip says what it mixes.
      const QString mixes = row->group == OperationGroup::Mixed
                                ? QStringLiteral("（たし算・ひき算とかけ算・わり算をまぜた計算）")
                                : QString();
      // %2 is empty for every row that is not mixed, so the sentence runs straight on to the
      // colon.
      return QStringLiteral("%1%2：右の数のボタン（1枚の問題数）を押すと印刷します。")
          .arg(RowWords(*row), mixes);
    }
  }
  return {};
}

}  // namespace torimoa::tips
