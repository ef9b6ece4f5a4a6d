#pragma once

// Every Japanese word the window and the browser page show of the engine's
// rows, settings and runs: captions, tips, the names of rows and print jobs,
// and the messages a press can end in. Plain UTF-8; the window reads them as
// they are, and the page reads them from the engine's description
// (EngineDescription.h). Words that only the desktop's printers and files
// call for stay with the window.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "GeneratorRows.h"
#include "RequestFields.h"
#include "RequestLink.h"
#include "Settings.h"

namespace torimoa {

// Where a word is shown, where the two faces differ: the window prints each
// sheet as a job of its own, the page all sheets as one document.
enum class Face { Window, Page };

namespace phrase {

inline constexpr std::string_view kProgramName = "トリモア";

// What the program does, in a line: the browser page's description and its
// web app manifest's.
inline constexpr std::string_view kProgramSummary =
    "小学生のための穴うめ計算プリントを作って印刷します。";

// Headings over the settings.
inline constexpr std::string_view kIntegerSettings = "整数設定";
inline constexpr std::string_view kFractionSettings = "分数設定";
inline constexpr std::string_view kDecimalSettings = "小数設定";

// What a press does, for the page's hint line.
inline constexpr std::string_view kBoardHint =
    "行の右の数（1枚にのせる問題の数）を押すと、新しい問題を作って印刷します。";

// The progress of a run; {done} and {count} stand for the pages.
inline constexpr std::string_view kPrinting = "印刷中";
inline constexpr std::string_view kProgressPattern = "{done} / {count} 枚";
inline constexpr std::string_view kCancel = "キャンセル";

// A run's pages, as the preview, the progress and the note after a run
// count them alike; {sheets}, {keyPages}, {done}, {count} and {run} stand
// for the numbers and for the run's pages in words.
inline constexpr std::string_view kRunSheetsPattern = "プリント{sheets}枚";
inline constexpr std::string_view kRunSheetsAndKeyPattern =
    "プリント{sheets}枚と答えの紙{keyPages}枚";
inline constexpr std::string_view kProgressOfRunPattern = "{done} / {count} 枚（{run}）";
inline constexpr std::string_view kPrintedPattern = "{run}を印刷しました。";
// A press with no sheet to print; {sheets} stands for the number given.
inline constexpr std::string_view kNoSheetsPattern =
    "作成枚数が{sheets}なので、何も印刷しませんでした。\n"
    "作成枚数を1以上にしてから、もう一度押してください。";

// The answers to a set too small for its sheets.
inline constexpr std::string_view kPrintAnyway = "印刷する";
inline constexpr std::string_view kGoBack = "もどす";

// The preview.
inline constexpr std::string_view kPreviewTitle = "印刷前の確認";
inline constexpr std::string_view kPrint = "印刷";
inline constexpr std::string_view kSavePdf = "PDFで保存";
inline constexpr std::string_view kClose = "閉じる";
inline constexpr std::string_view kPreviewPages = "印刷するプリント";
inline constexpr std::string_view kOk = "OK";
// A preview's page as a picture, for a screen reader: {number} stands for
// the sheet's number in the run, or the answer key's page's number.
inline constexpr std::string_view kSheetPicture = "{number}枚目";
inline constexpr std::string_view kKeyPagePicture = "答えの紙 {number}枚目";

// The name a new PDF gets: トリモア-YYYYMMDD-HHMM.pdf at the local time of
// the press; {yyyy}, {MM}, {dd}, {HH} and {mm} stand for its parts.
inline constexpr std::string_view kPdfFileNamePattern = "トリモア-{yyyy}{MM}{dd}-{HH}{mm}.pdf";

// The set's number under a preview; {number} stands for the seed.
inline constexpr std::string_view kSetNumberPattern = "問題の番号 {number}";

// Doing a press again, handing it on, and starting over.
inline constexpr std::string_view kSameSetAgain = "同じ問題でもう一度";
inline constexpr std::string_view kSameSetAgainTip =
    "前に印刷したのと同じ問題のプリントを、同じ設定でもう一度印刷します。"
    "休んだ子の分や、ほかのクラスの分に使えます。";
inline constexpr std::string_view kCopyLink = "このプリントのリンクをコピー";
inline constexpr std::string_view kCopyLinkTip =
    "前に印刷したプリントを、同じ問題のまま作り直せるリンクをコピーします。"
    "ほかの先生にメールなどで送ると、ブラウザで開いて同じプリントを印刷できます。";
inline constexpr std::string_view kLinkCopied =
    "リンクをコピーしました。メールなどに貼りつけて送れます。";
inline constexpr std::string_view kLinkNotCopied =
    "リンクをコピーできませんでした。下のリンクを選んでコピーしてください。";
inline constexpr std::string_view kResetSettings = "最初の設定にもどす";
inline constexpr std::string_view kResetSettingsTip =
    "作成枚数、整数・分数・小数の設定、答えのつけ方、印刷前に確認を、"
    "はじめて使ったときの設定にもどします。";
// A link opened with all its settings: what its button does.
inline constexpr std::string_view kLinkPressHint =
    "リンクの設定が入っています。下のボタンを押すと、リンクと同じ問題のプリントを印刷します。";
inline constexpr std::string_view kLinkPress = "リンクのプリントを印刷";

}  // namespace phrase

// The window's settings and choices, in the order the window lists them.
enum class ControlId {
  Sheets,
  MaxInteger,
  AddSubDigits,
  MaxDenominator,
  MaxWhole,
  PreviewFirst,
  Answers,
  AnswerKey,
  AddSubPlaces,
  MulDivPlaces,
  PrinterSetup,  // the window's alone: the page has the browser's print dialog
};

enum class ControlKind {
  Number,  // a whole-number field
  Check,   // a check box
  Choice,  // a group of radio buttons
  Button,  // opens a dialog of its own
};

struct ControlText {
  ControlId id;
  ControlKind kind;
  // The request field it sets; none for what is not the sheets' business
  // (whether to preview, the printer).
  std::optional<FieldId> field;
  std::string_view caption;                 // the label beside it, or its legend
  std::span<const std::string_view> items;  // a choice's items, in item order
};

inline constexpr std::array<std::string_view, 2> kAddSubPlaceItems{"小数第１位まで",
                                                                   "小数第２位まで"};
inline constexpr std::array<std::string_view, 2> kMulDivPlaceItems{"小数第２位まで",
                                                                   "小数第４位まで"};

inline constexpr std::array<std::string_view, 3> kAddSubDigitItems{"２けた", "３けた", "４けた"};

inline constexpr std::array<ControlText, 11> kControls{{
    {ControlId::Sheets, ControlKind::Number, FieldId::Sheets, "作 成 枚 数", {}},
    {ControlId::MaxInteger, ControlKind::Number, FieldId::MaxInteger, "最 大 整 数", {}},
    {ControlId::AddSubDigits, ControlKind::Choice, FieldId::AddSubDigits, "たし算・ひき算のけた",
     kAddSubDigitItems},
    {ControlId::MaxDenominator, ControlKind::Number, FieldId::MaxDenominator, "分数最大分母", {}},
    {ControlId::MaxWhole, ControlKind::Number, FieldId::MaxWhole, "分数最大整数", {}},
    {ControlId::PreviewFirst, ControlKind::Check, std::nullopt, "印刷前に確認", {}},
    {ControlId::Answers, ControlKind::Check, FieldId::Answers, "答えつき", {}},
    {ControlId::AnswerKey, ControlKind::Check, FieldId::AnswerKey, "答えは別の紙に", {}},
    {ControlId::AddSubPlaces, ControlKind::Choice, FieldId::AddSubPlaces, "小数加減",
     kAddSubPlaceItems},
    {ControlId::MulDivPlaces, ControlKind::Choice, FieldId::MulDivPlaces, "小数乗除",
     kMulDivPlaceItems},
    {ControlId::PrinterSetup, ControlKind::Button, std::nullopt, "プリンタ設定", {}},
}};

constexpr const ControlText& ControlOf(ControlId id) {
  return kControls[static_cast<std::size_t>(id)];
}

// What a control really does, in the words of the teachers and parents who
// use it.
std::string_view ControlTip(ControlId id, Face face);

// 整数, 分数 or 小数.
std::string_view KindPhrase(NumberKind kind);

// What a row's operations are called: "たし算とひき算", "かけ算とわり算", and
// for the mixed rows "混合計算", or spelled out where there is room (a tip).
enum class GroupWording { Short, SpelledOut };
std::string_view GroupPhrase(OperationGroup group, GroupWording wording = GroupWording::Short);

// What a row's sheets practise: "整数のたし算とひき算", "分数の混合計算".
std::string RowPhrase(const GeneratorRow& row);

// A row's tile: its operations in a word ("たし算とひき算", "混合"), for a
// screen reader; and what the tile stands for.
std::string_view RowTileName(OperationGroup group);
std::string RowTileTip(const GeneratorRow& row);
// A kind's tile (整数, 分数, 小数): it speaks for its three rows.
std::string KindTileTip(NumberKind kind);

// A count button: "整数のたし算とひき算 5問" for a screen reader, and its tip.
std::string CountButtonName(const GeneratorRow& row, int count);
std::string CountButtonTip(const GeneratorRow& row, int count);

// The title every print job of a run starts with: "トリモア 整数のたし算とひき算 20問".
std::string RunTitle(const GeneratorRow& row, int perSheet);

// The title of page `page` of a run of `pages`, whose first `sheets` pages
// are the pupils' sheets and the rest the answer key's pages: "<run title>
// 3/200" for a sheet, "<run title> 答え 1/5" for a key page. A run without a
// key (or whose split is not known, `sheets` 0) counts every page as a sheet.
std::string JobTitle(std::string_view runTitle, std::int64_t page, std::int64_t pages,
                     std::int64_t sheets = 0);

// "3 / 200 枚": how far a run has come.
std::string ProgressText(std::int64_t done, std::int64_t count);
// The same for a run with the answer key, its pages named apart:
// "17 / 35 枚（プリント30枚と答えの紙5枚）"; without key pages as above.
std::string ProgressText(std::int64_t done, std::int64_t sheets, std::int64_t keyPages);

// "プリント30枚", or "プリント30枚と答えの紙5枚".
std::string RunPagesText(std::int64_t sheets, std::int64_t keyPages);
// What went out: "プリント30枚と答えの紙5枚を印刷しました。"
std::string PrintedText(std::int64_t sheets, std::int64_t keyPages);
// A press with 作成枚数 0 or less: that nothing was printed, and why.
std::string NoSheetsMessage(std::int32_t sheets);

// A set whose `problems` different problems do not fill a sheet of the
// row's count without repeats (SheetsRepeatProblems): how many fit, what a
// sheet then shows, which setting to raise or change, and the two answers.
std::string WeakSetMessage(const GeneratorRow& row, const Settings& settings,
                           std::int32_t problems);

// Why a press printed nothing: no problem fits the settings; which to raise
// or change, with the values they have now.
std::string EmptySetMessage(const GeneratorRow& row, const Settings& settings);

// A run of more sheets than one run makes (the page's field takes any number).
std::string TooManySheetsMessage();

// A PDF that could not be made in the browser's memory: what to do instead.
std::string PdfNotMadeInBrowserMessage(std::string_view fileName);

// What the preview shows: its first `shown` sheets and `shownKeyPages` of
// the answer key's pages after them, of a run of `sheets` sheets and
// `keyPages` key pages, counted as the progress counts them; then what its
// buttons do.
enum class PreviewButtons {
  PrintClose,         // the window's 印刷 and 閉じる
  PrintSavePdfClose,  // the page's 印刷, PDFで保存 and 閉じる
};
std::string PreviewText(std::int64_t shown, std::int64_t shownKeyPages, std::int64_t sheets,
                        std::int64_t keyPages, PreviewButtons buttons);

// The set's number under a preview: "問題の番号 123456789".
std::string SetNumberText(std::uint64_t seed);

// What a link could not give, for the teacher: the settings it named
// wrongly (by their captions) and that they were put back to the first
// settings; empty when it gave everything.
std::string LinkTroubleMessage(std::span<const LinkTrouble> troubles);

// The name of a new PDF at a local time (kPdfFileNamePattern).
std::string PdfFileName(int year, int month, int day, int hour, int minute);

}  // namespace torimoa
