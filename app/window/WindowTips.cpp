#include "WindowTips.h"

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
    u"印刷に使うプリンタと、用紙の大きさと向きを選びます。\n"
    u"名前のところで「PDF ファイルに出力」を選ぶと、プリントをPDFファイルに保存します。\n"
    u"印刷部数を2以上にすると、どのプリントもその数だけ印刷します。";

QString CountButton(const GeneratorRow& row, int count) {
  QString kind;
  switch (row.kind) {
    case NumberKind::Integer:
      kind = QStringLiteral("整数");
      break;
    case NumberKind::Fraction:
      kind = QStringLiteral("分数");
      break;
    case NumberKind::Decimal:
      kind = QStringLiteral("小数");
      break;
  }
  QString group;
  switch (row.group) {
    case OperationGroup::AddSub:
      group = QStringLiteral("たし算とひき算");
      break;
    case OperationGroup::MulDiv:
      group = QStringLiteral("かけ算とわり算");
      break;
    case OperationGroup::Mixed:
      group = QStringLiteral("たし算・ひき算とかけ算・わり算をまぜた計算");
      break;
  }
  return QStringLiteral("%1の%2の問題を%3問のせたプリントを、作成枚数ぶん印刷します。")
      .arg(kind, group)
      .arg(count);
}

}  // namespace torimoa::tips
