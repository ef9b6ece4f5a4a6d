#include "PressMessage.h"

namespace torimoa {

namespace {

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

QString EmptySetMessage(const GeneratorRow& row, const Settings& settings) {
  const QString head = QStringLiteral("問題が1つも作れなかったので、印刷しませんでした。\n");
  switch (row.kind) {
    case NumberKind::Decimal:
      return head + QStringLiteral("「小数設定」の選び方を変えてから、もう一度押してください。");
    case NumberKind::Fraction:
      return head + QStringLiteral(
                        "「分数最大分母」（いまは %1）と「分数最大整数」（いまは %2）を"
                        "大きくしてから、もう一度押してください。")
                        .arg(settings.maxDenominator)
                        .arg(settings.maxWhole);
    case NumberKind::Integer:
      break;
  }
  return head + QStringLiteral(
                    "「最 大 整 数」（いまは %1）を大きくしてから、"
                    "もう一度押してください。")
                    .arg(settings.maxInteger);
}

// What went wrong, in the user's words.
QString FailureHead(const PrintOutcome& outcome, bool toFile) {
  const QString name = FromStd(outcome.printer);
  switch (outcome.trouble) {
    case TargetTrouble::NoPrinter:
      return name.isEmpty() ? QStringLiteral("プリンタが見つからないので、印刷できませんでした。")
                            : QStringLiteral("プリンタ「%1」が見つかりません。").arg(name);
    case TargetTrouble::NoPrintService:
      return QStringLiteral(
          "印刷のしくみ（印刷サーバー）につながらないので、印刷できませんでした。");
    case TargetTrouble::QueueRefusing:
      return QStringLiteral("プリンタ「%1」は、いま印刷を受け付けていません。").arg(name);
    case TargetTrouble::TooManyJobs:
      return QStringLiteral("印刷を待っている仕事が多すぎて、プリンタ「%1」に送れませんでした。")
          .arg(name);
    case TargetTrouble::None:
    case TargetTrouble::Declined:
    case TargetTrouble::Other:
      break;
  }
  return toFile ? QStringLiteral("「%1」に保存できませんでした。").arg(name)
                : QStringLiteral("プリンタ「%1」で印刷できませんでした。").arg(name);
}

// What the user can do about it.
QString FailureAdvice(TargetTrouble trouble, bool toFile) {
  switch (trouble) {
    case TargetTrouble::NoPrinter:
    case TargetTrouble::NoPrintService:
      return QStringLiteral(
          "プリンタの電源とつなぎ方を確かめるか、「プリンタ設定」で別のプリンタを選んでから、"
          "もう一度押してください。");
    case TargetTrouble::QueueRefusing:
      return QStringLiteral(
          "プリンタの設定画面で印刷の受け付けを再開するか、「プリンタ設定」で別のプリンタを"
          "選んでから、もう一度押してください。");
    case TargetTrouble::TooManyJobs:
      return QStringLiteral("前の印刷が終わるのを待ってから、もう一度押してください。");
    case TargetTrouble::None:
    case TargetTrouble::Declined:
    case TargetTrouble::Other:
      break;
  }
  return toFile ? QStringLiteral(
                      "保存先のフォルダに書きこめるか、ディスクに空きがあるかを確かめるか、"
                      "「プリンタ設定」で別のファイルを選んでから、もう一度押してください。")
                : QStringLiteral(
                      "プリンタの電源と用紙を確かめるか、「プリンタ設定」で別のプリンタを"
                      "選んでから、もう一度押してください。");
}

// What of a run that ended early went to the printer: "%1枚は…、残りの%2枚は…".
QString WhatWentOut(const PrintOutcome& outcome, const Settings& settings) {
  const std::int64_t rest = static_cast<std::int64_t>(settings.sheets) - outcome.sheetsPrinted;
  if (outcome.keyPages > 0 && rest <= 0) {
    return QStringLiteral(
               "プリントは%1枚すべて印刷に回しましたが、答えの紙は%2枚のうち%3枚しか"
               "印刷に回していません。")
        .arg(outcome.sheetsPrinted)
        .arg(outcome.keyPages)
        .arg(outcome.keyPagesPrinted);
  }
  QString text = QStringLiteral("%1枚は印刷に回しましたが、残りの%2枚は印刷していません。")
                     .arg(outcome.sheetsPrinted)
                     .arg(rest);
  if (outcome.keyPages > 0) {
    text += QStringLiteral("答えの紙も印刷していません。");
  }
  return text;
}

QString FailureMessage(const PrintOutcome& outcome, const Settings& settings, bool toFile) {
  QString text = FailureHead(outcome, toFile) + QLatin1Char('\n');
  if (!outcome.reason.empty()) {
    text += QStringLiteral("（%1）\n").arg(FromStd(outcome.reason));
  }
  if (toFile) {
    text += QStringLiteral("ファイルは作っていません。\n");
  } else if (outcome.sheetsPrinted > 0) {
    text += WhatWentOut(outcome, settings) + QLatin1Char('\n');
  } else {
    text += QStringLiteral("1枚も印刷していません。\n");
  }
  return text + FailureAdvice(outcome.trouble, toFile);
}

std::optional<PressMessageText> DoneMessage(const PrintOutcome& outcome, bool toFile) {
  if (toFile) {
    const QString what = outcome.keyPages > 0
                             ? QStringLiteral("%1枚のプリントと%2枚の答えの紙")
                                   .arg(outcome.sheetsPrinted)
                                   .arg(outcome.keyPagesPrinted)
                             : QStringLiteral("%1枚のプリント").arg(outcome.sheetsPrinted);
    return PressMessageText{false, QStringLiteral("PDFファイルに%1を保存しました。\n"
                                                  "保存した場所：\n%2")
                                       .arg(what, FromStd(outcome.printer))};
  }
  if (outcome.notice == TargetNotice::QueueStopped) {
    return PressMessageText{
        false, QStringLiteral("%1枚を印刷に回しましたが、プリンタ「%2」は一時停止しています。\n"
                              "プリンタの設定画面で再開すると、待っているプリントが印刷されます。")
                   .arg(outcome.sheetsPrinted + outcome.keyPagesPrinted)
                   .arg(FromStd(outcome.printer))};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PressMessageText> PressMessage(const PrintOutcome& outcome, const GeneratorRow& row,
                                             const Settings& settings, bool toFile) {
  switch (outcome.result) {
    case PrintResult::Printed:
      return DoneMessage(outcome, toFile);
    case PrintResult::NoSheets:
    case PrintResult::Declined:
      return std::nullopt;
    case PrintResult::Stopped:
      if (toFile) {
        return PressMessageText{
            false, QStringLiteral("PDFの保存を取り消しました。ファイルは作っていません。")};
      }
      if (outcome.keyPages > 0) {
        return PressMessageText{
            false, QStringLiteral("印刷を取り消しました。") + WhatWentOut(outcome, settings)};
      }
      return PressMessageText{
          false, QStringLiteral("印刷を取り消しました。%1枚は印刷に回しました。\n"
                                "残りの%2枚は印刷していません。")
                     .arg(outcome.sheetsPrinted)
                     .arg(static_cast<std::int64_t>(settings.sheets) - outcome.sheetsPrinted)};
    case PrintResult::EmptySet:
      // Reported only when sheets were asked for: without sheets the run
      // says NoSheets.
      return PressMessageText{true, EmptySetMessage(row, settings)};
    case PrintResult::PrinterFailed:
      return PressMessageText{true, FailureMessage(outcome, settings, toFile)};
  }
  return std::nullopt;
}

}  // namespace torimoa
