/*
 * Builds the Japanese message text for a press that printed nothing. An empty set gets advice
 * naming the setting to change for the row's number kind, with its current value. A printer
 * failure names the printer, the reason and how many sheets already went out. PressMessage chooses
 * between the two by outcome.result.
 */
#include "PressMessage.h"

namespace torimoa {

namespace {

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
    // Integer leaves the switch and reaches the final return, which names the integer maximum and
    // its current value.
    case NumberKind::Integer:
      break;
  }
  return head + QStringLiteral(
                    "「最 大 整 数」（いまは %1）を大きくしてから、"
                    "もう一度押してください。")
                    .arg(settings.maxInteger);
}

QString PrinterFailedMessage(const PrintOutcome& outcome) {
  // An empty printer name gives the "no printer found" wording instead of quoting a name.
  QString text = outcome.printer.empty()
                     ? QStringLiteral("プリンタが見つからないので、印刷できませんでした。\n")
                     : QStringLiteral("プリンタ「%1」で印刷できませんでした。\n")
                           .arg(QString::fromStdString(outcome.printer));
  if (!outcome.reason.empty()) {
    text += QStringLiteral("理由：%1\n").arg(QString::fromStdString(outcome.reason));
  }
  // Only when at least one sheet was handed over does the text add that the rest were not printed.
  if (outcome.sheetsPrinted > 0) {
    text += QStringLiteral("%1枚は印刷に回しましたが、残りは印刷していません。\n")
                .arg(outcome.sheetsPrinted);
  }
  text += QStringLiteral(
      "プリンタの電源と用紙を確かめるか、「プリンタ設定」で別のプリンタを選んでから、"
      "もう一度押してください。");
  return text;
}

}  // namespace

std::optional<QString> PressMessage(const PrintOutcome& outcome, const GeneratorRow& row,
                                    const Settings& settings) {
  // Declined is not listed here, so it reaches the final nullopt like the silent results.
  switch (outcome.result) {
    case PrintResult::Printed:
    case PrintResult::NoSheets:
    case PrintResult::Stopped:
      return std::nullopt;
    case PrintResult::EmptySet:
      // Reported only when sheets were asked for: without sheets the run
      // says NoSheets.
      return EmptySetMessage(row, settings);
    case PrintResult::PrinterFailed:
      return PrinterFailedMessage(outcome);
  }
  return std::nullopt;
}

}  // namespace torimoa
