/*
 * Builds the Japanese wording the teacher sees: control tips, row and button names, print job
 * titles, progress and preview lines, and the messages for failed or doubtful runs. Two local
 * helpers do all the filling. Filled puts values into positional %1 and %2 in literal text, and
 * WithSlot puts values into named {slots} of the phrase:: patterns. Row wording is composed from
 * KindPhrase and GroupPhrase, so changing either changes every name, tip and title built on it.
 * Counts go through std::to_string, and dates go through TwoDigits for padding.
 */
#include "Phrases.h"

#include <algorithm>
#include <vector>

#include "PressRequest.h"
#include "RequestLink.h"

namespace torimoa {
namespace {

// "%1" and "%2" in `text` replaced by the values, in one pass, so that a
// value holding "%2" stays as it is.
std::string Filled(std::string_view text, std::string_view first, std::string_view second = {}) {
  std::string out;
  // Only a size hint: a text that uses %1 twice grows past it.
  out.reserve(text.size() + first.size() + second.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only %1 and %2 are slots; a '%' before any other character, or at the very end, is copied as
    // it is, so "%3" stays "%3".
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      // With no second value, %2 becomes nothing; RowTileTip relies on this by passing an empty
      // string for rows that are not mixed.
      out += text[i + 1] == '1' ? first : second;
      // Skips the slot's digit so it is not copied too.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Number(std::int64_t n) {
  return std::to_string(n);
}

std::string TwoDigits(int n) {
  // Pads only 0 to 9: 7 gives "07" and 12 gives "12"; a negative number gets no padding.
  return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n);
}

// Every pattern slot replaced by its value.
std::string WithSlot(std::string text, std::string_view slot, std::string_view value) {
  for (auto at = text.find(slot); at != std::string::npos;
       at = text.find(slot, at + value.size())) {
    text.replace(at, slot.size(), value);
  }
  return text;
}

}  // namespace

std::string_view ControlTip(ControlId id, Face face) {
  switch (id) {
    case ControlId::Sheets:
      // Face::Window prints the sheets one at a time; every other face prints them all as one job.
      return face == Face::Window
                 ? "印刷するプリントの枚数です。1枚ずつ別々に印刷します。\n"
                   "0にすると、何も印刷しません。"
                 : "印刷するプリントの枚数です。すべての枚数をまとめて一度に印刷します。\n"
                   "0にすると、何も印刷しません。";
    case ControlId::MaxInteger:
      return "整数の問題に出てくる数の大きさを決めます。\n"
             "・たし算とひき算：答え（ひき算ではひかれる数）がこの数をこえません。"
             "出てくる数のけたは「たし算・ひき算のけた」で決まります"
             "（２けたなら、200以上にしても答えは196まで）。\n"
             "・かけ算とわり算：かけ算の答え（わり算ではわられる数）がこの数をこえません。"
             "1080より大きくしても、それより大きい数は出ません。";
    // The limited fields keep "10~99" first: it is what their tip has always said.
    case ControlId::AddSubDigits:
      return "整数のたし算とひき算（「＋−」と「混合」の行）に出てくる数のけたです。\n"
             "・２けた：2から98までの数（答えは196まで）\n"
             "・３けた：2から998までの数（答えは1996まで）\n"
             "・４けた：2から9998までの数（答えは9999まで）\n"
             "答え（ひき算ではひかれる数）は「最 大 整 数」をこえません。"
             "３けた・４けたの問題を多くするには、最大整数も大きくしてください。";
    case ControlId::MaxDenominator:
      return "10~99\n"
             "分数の問題に出てくる分母の上限です（10から99まで）。"
             "式の分数も答えも、分母がこの数をこえません。";
    case ControlId::MaxWhole:
      return "10~99\n"
             "分数の問題に出てくる帯分数の、整数の部分の上限です（10から99まで）。\n"
             "・たし算とかけ算の答え、ひき算のひかれる数、わり算のわられる数は、"
             "整数の部分がこの数までです。\n"
             "・ほかの数（たす数・たされる数、かける数・かけられる数、ひく数、わる数と、"
             "ひき算・わり算の答え）は、整数の部分が19までです"
             "（この数が19より小さいときは、この数までです）。";
    case ControlId::PreviewFirst:
      return "チェックすると、印刷する前にプリントを画面で確かめられます。"
             "確かめる画面で「印刷」を押すと印刷し、「閉じる」を押すと印刷しません。";
    case ControlId::Answers:
      return "チェックすると、どのプリントにも、下の方に答えを小さく印刷します。";
    case ControlId::AnswerKey:
      return "チェックすると、プリントには答えをのせずに、左上に1から順に番号をつけます。"
             "そのあとに、プリントの番号ごとに答えを並べた答えの紙を、別に印刷します。"
             "先生が丸つけに使えます。「答えつき」もチェックすると、プリントの下の答えも残ります。";
    case ControlId::AddSubPlaces:
      return "小数のたし算とひき算に出てくる数のけた数です。\n"
             "・小数第１位まで：3.4 + 5.8 のような数\n"
             "・小数第２位まで：3.47 + 5.8 のような数（小数第１位までの数もまじります）";
    case ControlId::MulDivPlaces:
      return "小数のかけ算とわり算に出てくる数のけた数です。\n"
             "・小数第２位まで：2.5 × 1.3 のように、かけ算の答えが小数第２位までになる数\n"
             "・小数第４位まで：2.47 × 1.3 のように、かけ算の答えが小数第４位までになる数";
    case ControlId::PrinterSetup:
      return "印刷に使うプリンタと、用紙の大きさ（A4・B5 など）と向き（縦・横）を選びます。\n"
             "プリンタの一覧で「PDFファイルに保存」を選ぶと、プリントをPDFファイルに保存します。\n"
             "印刷部数を2以上にすると、どのプリントもその数だけ印刷します。";
  }
  // Reached only for an id outside the cases above, giving an empty tip.
  return {};
}

std::string_view KindPhrase(NumberKind kind) {
  switch (kind) {
    case NumberKind::Integer:
      return "整数";
    case NumberKind::Fraction:
      return "分数";
    case NumberKind::Decimal:
      return "小数";
  }
  return {};
}

std::string_view GroupPhrase(OperationGroup group, GroupWording wording) {
  switch (group) {
    case OperationGroup::AddSub:
      return "たし算とひき算";
    case OperationGroup::MulDiv:
      return "かけ算とわり算";
    case OperationGroup::Mixed:
      return wording == GroupWording::SpelledOut ? "たし算・ひき算とかけ算・わり算をまぜた計算"
                                                 : "混合計算";
  }
  return {};
}

std::string RowPhrase(const GeneratorRow& row) {
  // Uses GroupPhrase's default wording. CountButtonTip asks for SpelledOut instead, so its tip
  // names the mixed operations in full.
  return Filled("%1の%2", KindPhrase(row.kind), GroupPhrase(row.group));
}

std::string_view RowTileName(OperationGroup group) {
  // 混合 is the teachers' word, and what the tile shows.
  return group == OperationGroup::Mixed ? "混合" : GroupPhrase(group);
}

std::string RowTileTip(const GeneratorRow& row) {
  // The tip says what 混合 mixes.
  const std::string_view mixes =
      row.group == OperationGroup::Mixed ? "（たし算・ひき算とかけ算・わり算をまぜた計算）" : "";
  // For a mixed row, %2 becomes the explanation in brackets; for other rows it is empty, so the
  // sentence follows the row phrase directly.
  return Filled("%1%2：右の数のボタン（1枚の問題数）を押すと印刷します。", RowPhrase(row), mixes);
}

std::string KindTileTip(NumberKind kind) {
  return Filled(
      "%1の問題の3つの行（たし算とひき算、かけ算とわり算、混合計算）です。"
      "右の数のボタン（1枚の問題数）を押すと印刷します。",
      KindPhrase(kind));
}

std::string CountButtonName(const GeneratorRow& row, int count) {
  return Filled("%1 %2問", RowPhrase(row), Number(count));
}

std::string CountButtonTip(const GeneratorRow& row, int count) {
  return Filled(
      "%1の問題を%2問のせたプリントを、作成枚数ぶん印刷します。",
      Filled("%1の%2", KindPhrase(row.kind), GroupPhrase(row.group, GroupWording::SpelledOut)),
      Number(count));
}

std::string RunTitle(const GeneratorRow& row, int perSheet) {
  return Filled("トリモア %1 %2問", RowPhrase(row), Number(perSheet));
}

std::string JobTitle(std::string_view runTitle, std::int64_t page, std::int64_t pages,
                     std::int64_t sheets) {
  // With no sheet count, or no pages beyond the sheets, every page is numbered against the whole
  // run. For example, page 3 of 5 gives "3/5".
  if (sheets <= 0 || sheets >= pages) {
    return std::string(runTitle) + ' ' + Number(page) + '/' + Number(pages);
  }
  // Sheets come first and the answer pages follow them. With 4 sheets in 5 pages, page 3 gives
  // "3/4", and page 5 gives "答え 1/1".
  if (page <= sheets) {
    return std::string(runTitle) + ' ' + Number(page) + '/' + Number(sheets);
  }
  return std::string(runTitle) + " 答え " + Number(page - sheets) + '/' + Number(pages - sheets);
}

std::string ProgressText(std::int64_t done, std::int64_t count) {
  // {done} is filled before {count}, each over the pattern as the previous step left it.
  return WithSlot(WithSlot(std::string(phrase::kProgressPattern), "{done}", Number(done)),
                  "{count}", Number(count));
}

std::string EmptySetMessage(const GeneratorRow& row, const Settings& settings) {
  std::string text = "問題が1つも作れなかったので、印刷しませんでした。\n";
  switch (row.kind) {
    case NumberKind::Decimal:
      return text + "「小数設定」の選び方を変えてから、もう一度押してください。";
    case NumberKind::Fraction:
      return text + Filled(
                        "「分数最大分母」（いまは %1）と「分数最大整数」（いまは %2）を"
                        "大きくしてから、もう一度押してください。",
                        Number(settings.maxDenominator), Number(settings.maxWhole));
    case NumberKind::Integer:
      // Integer rows leave the switch and share the closing advice about 最大整数 below.
      break;
  }
  return text + Filled("「最 大 整 数」（いまは %1）を大きくしてから、もう一度押してください。",
                       Number(settings.maxInteger));
}

std::string TooManySheetsMessage() {
  return Filled(
      "作成枚数が多すぎます。一度に作れるのは%1枚までです。\n"
      "作成枚数を減らしてから、もう一度押してください。",
      Number(kMostSheets));
}

std::string PdfNotMadeInBrowserMessage(std::string_view fileName) {
  return Filled(
      "「%1」に保存できませんでした。\nファイルは作っていません。\n"
      "作成枚数を減らすか、ほかのタブを閉じてから、もう一度押してください。",
      fileName);
}

std::string PreviewText(std::int64_t shown, std::int64_t shownKeyPages, std::int64_t sheets,
                        std::int64_t keyPages, PreviewButtons buttons) {
  // Built once and used in both sentences of the last two cases.
  const std::string run = RunPagesText(sheets, keyPages);
  std::string text;
  // A single sheet with no answer pages gets the short wording, whatever `shown` is.
  if (sheets == 1 && keyPages == 0) {
    text = "印刷するプリントです。\n「印刷」を押すと、このプリントを印刷します。";
  } else if (shown < sheets) {
    text = "全部で" + run + "を印刷します。ここには、はじめのプリント" + Number(shown) + "枚" +
           (shownKeyPages > 0 ? "と、その答えの紙" + Number(shownKeyPages) + "枚" : "") +
           "を表示しています。\n「印刷」を押すと、" + run + "をすべて印刷します。";
  } else {
    text = "印刷する" + run + "です。\n「印刷」を押すと、" + run + "をすべて印刷します。";
  }
  // The closing sentence depends on the buttons: PrintClose mentions only 閉じる, and any other
  // choice also offers saving as PDF.
  return text + (buttons == PreviewButtons::PrintClose
                     ? "印刷しないときは「閉じる」を押してください。"
                     : "PDFファイルにするときは「PDFで保存」を、印刷しないときは「閉じる」を"
                       "押してください。");
}

std::string RunPagesText(std::int64_t sheets, std::int64_t keyPages) {
  // Zero or negative answer pages choose the pattern that names sheets alone.
  if (keyPages <= 0) {
    return WithSlot(std::string(phrase::kRunSheetsPattern), "{sheets}", Number(sheets));
  }
  return WithSlot(
      WithSlot(std::string(phrase::kRunSheetsAndKeyPattern), "{sheets}", Number(sheets)),
      "{keyPages}", Number(keyPages));
}

std::string ProgressText(std::int64_t done, std::int64_t sheets, std::int64_t keyPages) {
  // Without answer pages, the plain two-slot progress is used, counting sheets only.
  if (keyPages <= 0) {
    return ProgressText(done, sheets);
  }
  std::string text(phrase::kProgressOfRunPattern);
  text = WithSlot(std::move(text), "{done}", Number(done));
  // The count covers sheets and answer pages together: 10 sheets and 2 answer pages give 12.
  text = WithSlot(std::move(text), "{count}", Number(sheets + keyPages));
  // {run} is filled last, with the same run wording as the preview and the printed message.
  return WithSlot(std::move(text), "{run}", RunPagesText(sheets, keyPages));
}

std::string PrintedText(std::int64_t sheets, std::int64_t keyPages) {
  return WithSlot(std::string(phrase::kPrintedPattern), "{run}", RunPagesText(sheets, keyPages));
}

std::string NoSheetsMessage(std::int32_t sheets) {
  return WithSlot(std::string(phrase::kNoSheetsPattern), "{sheets}", Number(sheets));
}

std::string WeakSetMessage(const GeneratorRow& row, const Settings& settings,
                           std::int32_t problems) {
  // Reports how many distinct problems the settings allow against the sheet's problem count; the
  // advice that follows depends on the row's kind.
  std::string text = Filled(
      "いまの設定では、ちがう問題が%1つしか作れません。1枚%2問のプリントでは、"
      "同じ問題がくり返されます。\n",
      Number(problems), Number(settings.perSheet));
  switch (row.kind) {
    case NumberKind::Integer:
      text += Filled("「最 大 整 数」（いまは %1）を大きくすると、問題がふえます。",
                     Number(settings.maxInteger));
      break;
    case NumberKind::Fraction:
      text += Filled(
          "「分数最大分母」（いまは %1）か「分数最大整数」（いまは %2）を大きくすると、"
          "問題がふえます。",
          Number(settings.maxDenominator), Number(settings.maxWhole));
      break;
    case NumberKind::Decimal:
      text += "「小数設定」の選び方を変えると、問題がふえます。";
      break;
  }
  return text +
         "\nこのまま印刷するときは「印刷する」を、設定を直すときは「もどす」を"
         "押してください。";
}

std::string SetNumberText(std::uint64_t seed) {
  // The seed is written in full as an unsigned decimal.
  return WithSlot(std::string(phrase::kSetNumberPattern), "{number}", std::to_string(seed));
}

namespace {

// What the teacher calls a field a link can give.
std::string_view FieldCaption(FieldId field) {
  // A field that has a control in kControls is named by that control's caption, so the message
  // uses the same words as the window.
  for (const ControlText& control : kControls) {
    if (control.field == field) {
      return control.caption;
    }
  }
  // Fields with no control get their own name here; any other field is called 設定.
  switch (field) {
    case FieldId::Row:
      return "問題の行";
    case FieldId::PerSheet:
      return "1枚の問題数";
    case FieldId::Seed:
      return "問題の番号";
    default:
      return "設定";
  }
}

}  // namespace

std::string LinkTroubleMessage(std::span<const LinkTrouble> troubles) {
  if (troubles.empty()) {
    // No trouble gives no message, so the caller can show nothing.
    return {};
  }
  std::vector<std::string_view> names;
  bool unknown = false;
  for (const LinkTrouble& trouble : troubles) {
    // A trouble with no field is counted once as 知らない項目, however many there are.
    if (!trouble.field) {
      unknown = true;
      continue;
    }
    const std::string_view caption = FieldCaption(*trouble.field);
    // Two troubles on the same field are named once, in the order they are first seen; for
    // example, A, A and an unknown field give "「A」と、知らない項目".
    if (std::find(names.begin(), names.end(), caption) == names.end()) {
      names.push_back(caption);
    }
  }
  std::string list;
  for (const std::string_view name : names) {
    list += (list.empty() ? "" : "、") + std::string("「") + std::string(name) + "」";
  }
  if (unknown) {
    list += list.empty() ? "知らない項目" : "と、知らない項目";
  }
  return Filled(
      "リンクの中に、使えない設定がありました（%1）。\n"
      "その設定は最初の設定にしてあります。設定を確かめてから、数のボタンを押してください。",
      list);
}

// The year is written as it is, and the other four values are padded to two digits, so March 5,
// 9:07 fills {MM}, {dd}, {HH} and {mm} with 03, 05, 09 and 07.
std::string PdfFileName(int year, int month, int day, int hour, int minute) {
  std::string name(phrase::kPdfFileNamePattern);
  name = WithSlot(std::move(name), "{yyyy}", Number(year));
  name = WithSlot(std::move(name), "{MM}", TwoDigits(month));
  name = WithSlot(std::move(name), "{dd}", TwoDigits(day));
  name = WithSlot(std::move(name), "{HH}", TwoDigits(hour));
  // {MM} and {mm} are told apart because find matches case.
  return WithSlot(std::move(name), "{mm}", TwoDigits(minute));
}

}  // namespace torimoa
