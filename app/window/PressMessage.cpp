#include "PressMessage.h"

#include <QStringList>

#include <algorithm>

#include "ForeignText.h"
#include "PhraseText.h"
#include "Phrases.h"
#include "PrinterPhrases.h"

namespace torimoa {

namespace {

// Text from outside (a printer's or a file's name, the print server's words)
// without the characters that would hide or reorder what it says.
QString FromStd(const std::string& text) {
  return QString::fromStdString(CleanedForWindow(text));
}

// The sentences of the queue's state reasons the window knows, one a line.
QString ReasonLines(const std::vector<std::string>& reasons) {
  QString lines;
  for (const std::string& reason : reasons) {
    const QString sentence = PrinterReasonSentence(reason);
    if (!sentence.isEmpty() && !lines.contains(sentence)) {
      lines += sentence + QLatin1Char('\n');
    }
  }
  return lines;
}

// A stopped queue's other reasons, on lines of their own after the sentence
// that already says it is paused.
QString ReasonsBesidesPaused(const std::vector<std::string>& reasons) {
  std::vector<std::string> others;
  for (const std::string& reason : reasons) {
    if (!reason.starts_with("paused")) {
      others.push_back(reason);
    }
  }
  const QString lines = ReasonLines(others).trimmed();
  return lines.isEmpty() ? QString() : QLatin1Char('\n') + lines;
}

// The server's own words: the reason of the failure and the state reasons.
QString Details(const PrintOutcome& outcome, const PrinterNews& news) {
  QStringList lines;
  if (!outcome.reason.empty()) {
    lines << FromStd(outcome.reason);
  }
  if (!news.stateReasons.empty()) {
    QStringList reasons;
    for (const std::string& reason : news.stateReasons) {
      reasons << FromStd(reason);
    }
    lines << QStringLiteral("printer-state-reasons: %1").arg(reasons.join(QStringLiteral(", ")));
  }
  return lines.join(QLatin1Char('\n'));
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

QString FileFailureMessage(const PrintOutcome& outcome) {
  return QStringLiteral(
             "「%1」に保存できませんでした。\nファイルは作っていません。\n"
             "保存先のフォルダに書きこめるか、ディスクに空きがあるかを確かめるか、"
             "「プリンタ設定」で別のファイルを選んでから、もう一度押してください。")
      .arg(FromStd(outcome.printer));
}

QString FailureMessage(const PrintOutcome& outcome, const Settings& settings,
                       const PrinterNews& news) {
  QString text = PrinterTroubleSentence(outcome.trouble, FromStd(outcome.printer)) +
                 QLatin1Char('\n') + ReasonLines(news.stateReasons);
  if (outcome.sheetsPrinted > 0) {
    text += WhatWentOut(outcome, settings) + QLatin1Char('\n');
  } else {
    text += QStringLiteral("1枚も印刷していません。\n");
  }
  return text + QLatin1Char('\n') + PrinterTroubleAdvice(outcome.trouble);
}

std::optional<PressMessageText> DoneMessage(const PrintOutcome& outcome, bool toFile,
                                            const PrinterNews& news) {
  if (toFile) {
    const QString what = Phrase(RunPagesText(outcome.sheetsPrinted, outcome.keyPagesPrinted));
    return PressMessageText{false,
                            QStringLiteral("PDFファイルに%1を保存しました。\n保存した場所：\n%2")
                                .arg(what, FromStd(outcome.printer)),
                            {}};
  }
  if (outcome.notice == TargetNotice::QueueStopped) {
    return PressMessageText{false,
                            QueueStoppedSentence(outcome.sheetsPrinted + outcome.keyPagesPrinted,
                                                 FromStd(outcome.printer)) +
                                ReasonsBesidesPaused(news.stateReasons),
                            Details(outcome, news)};
  }
  PressMessageText printed{
      false, Phrase(PrintedText(outcome.sheetsPrinted, outcome.keyPagesPrinted)), {}};
  printed.closesByItself = true;
  return printed;
}

// A run stopped from its progress dialog: what came or comes out of the
// printer, and what never will, in one thought.
QString StoppedMessage(const PrintOutcome& outcome, const Settings& settings,
                       const PrinterNews& news) {
  // Pages are counted as jobs: the sheets, then the answer key's pages.
  const std::int64_t withdrawn = news.withdrawal ? news.withdrawal->withdrawn : 0;
  const std::int64_t sent = outcome.sheetsPrinted + outcome.keyPagesPrinted;
  const std::int64_t printing = std::max<std::int64_t>(sent - withdrawn, 0);
  const std::int64_t rest =
      static_cast<std::int64_t>(settings.sheets) + outcome.keyPages - printing;
  if (printing == 0) {
    return QStringLiteral("印刷を中止しました。\n%1枚とも取り消したので、1枚も印刷されません。")
        .arg(rest);
  }
  return QStringLiteral(
             "印刷を中止しました。\n%1枚は印刷済み（または印刷中）です。"
             "残りの%2枚は取り消しました。")
      .arg(printing)
      .arg(rest);
}

}  // namespace

std::optional<PressMessageText> PressMessage(const PrintOutcome& outcome,
                                             const PressRequest& request, bool toFile,
                                             const PrinterNews& news) {
  const Settings& settings = request.settings;
  switch (outcome.result) {
    case PrintResult::Printed:
      return DoneMessage(outcome, toFile, news);
    case PrintResult::NoSheets:
      return PressMessageText{false, Phrase(NoSheetsMessage(settings.sheets)), {}};
    case PrintResult::Declined:
      return std::nullopt;
    case PrintResult::Stopped:
      if (toFile) {
        return PressMessageText{
            false, QStringLiteral("PDFの保存を取り消しました。ファイルは作っていません。"), {}};
      }
      return PressMessageText{false, StoppedMessage(outcome, settings, news), {}};
    case PrintResult::EmptySet:
      // Reported only when sheets were asked for: without sheets the run
      // says NoSheets.
      return PressMessageText{true, Phrase(EmptySetMessage(request.generatorRow(), settings)), {}};
    case PrintResult::PrinterFailed:
      if (toFile) {
        return PressMessageText{true, FileFailureMessage(outcome), FromStd(outcome.reason)};
      }
      return PressMessageText{true, FailureMessage(outcome, settings, news),
                              Details(outcome, news)};
  }
  return std::nullopt;
}

}  // namespace torimoa
