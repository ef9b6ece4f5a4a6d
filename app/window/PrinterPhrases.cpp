/*
 * Turns printer conditions into Japanese sentences. A fixed table maps each printer-state-reasons
 * keyword to a sentence, and a reason from the server loses its severity ending before an exact
 * lookup, so unknown reasons give an empty string. TargetTrouble values are turned into a sentence
 * that names the printer and a separate piece of advice. The None, Declined and Other values fall
 * through to general wording. The advice and the queue-stopped sentence both splice in the wording
 * for the computer's own printer settings.
 */
#include "PrinterPhrases.h"

#include <array>

namespace torimoa {

const char16_t kComputerPrinterSettings[] = u"パソコン側のプリンタの設定画面（トリモアの外）";

namespace {

// The order only matters to PrinterReasonTable's callers; lookup takes the first entry with an
// equal keyword, and no keyword appears twice.
constexpr std::array<PrinterReasonPhrase, 16> kReasons{{
    {"media-empty", u"プリンタの用紙がなくなりました。用紙を補給してください。"},
    {"media-needed", u"プリンタが用紙を待っています。用紙を補給してください。"},
    {"media-low", u"プリンタの用紙が少なくなっています。早めに補給してください。"},
    {"media-jam", u"プリンタに用紙がつまっています。つまった紙を取りのぞいてください。"},
    {"toner-empty", u"プリンタのトナーがなくなりました。トナーを交換してください。"},
    {"toner-low", u"プリンタのトナーが少なくなっています。早めに交換してください。"},
    {"marker-supply-empty", u"プリンタのインクがなくなりました。インクを交換してください。"},
    {"marker-supply-low", u"プリンタのインクが少なくなっています。早めに交換してください。"},
    {"offline",
     u"プリンタがつながっていません。プリンタの電源とケーブル（またはネットワーク）を"
     u"確かめてください。"},
    {"connecting-to-device",
     u"パソコンがプリンタにつなごうとしています。プリンタの電源が入って"
     u"いるかを確かめてください。"},
    {"paused",
     u"プリンタは一時停止しています。パソコン側のプリンタの設定画面（トリモアの外）で"
     u"再開してください。"},
    {"door-open", u"プリンタのとびらが開いています。閉じてください。"},
    {"cover-open", u"プリンタのふたが開いています。閉じてください。"},
    {"input-tray-missing", u"プリンタの用紙トレイが入っていません。トレイを差しこんでください。"},
    {"output-area-full", u"プリンタの排紙トレイがいっぱいです。印刷された紙を取ってください。"},
    {"shutdown", u"プリンタの電源が切れています。電源を入れてください。"},
}};

// "media-empty-error" → "media-empty".
std::string_view WithoutSeverity(std::string_view reason) {
  // Only the first matching ending is removed: "media-empty-error" becomes "media-empty" and
  // "toner-low-warning" becomes "toner-low". The length test keeps a reason that is nothing but an
  // ending, such as "-error", as it is.
  for (const std::string_view ending : {"-error", "-warning", "-report"}) {
    if (reason.size() > ending.size() && reason.ends_with(ending)) {
      return reason.substr(0, reason.size() - ending.size());
    }
  }
  return reason;
}

}  // namespace

std::span<const PrinterReasonPhrase> PrinterReasonTable() {
  return kReasons;
}

QString PrinterReasonSentence(std::string_view reason) {
  const std::string_view keyword = WithoutSeverity(reason);
  // A linear exact match. A reason with an unknown keyword gives an empty QString, which
  // ReasonLines in PressMessage.cpp drops.
  for (const PrinterReasonPhrase& phrase : kReasons) {
    if (phrase.keyword == keyword) {
      return QString::fromUtf16(phrase.sentence);
    }
  }
  return {};
}

QString PrinterTroubleSentence(TargetTrouble trouble, const QString& printer) {
  switch (trouble) {
    case TargetTrouble::NoPrinter:
      // An empty name means no printer was known at all, so the sentence speaks of the computer
      // having none rather than quoting an empty name.
      return printer.isEmpty()
                 ? QStringLiteral("このパソコンにはプリンタがないので、印刷できませんでした。")
                 : QStringLiteral("プリンタ「%1」が、このパソコンの印刷のしくみに見つかりません。")
                       .arg(printer);
    case TargetTrouble::NoPrintService:
      return QStringLiteral(
          "印刷のしくみ（印刷サーバー）につながらないので、印刷できませんでした。");
    case TargetTrouble::QueueRefusing:
      return QStringLiteral("プリンタ「%1」は、いま印刷を受け付けていません。").arg(printer);
    case TargetTrouble::TooManyJobs:
      return QStringLiteral(
                 "印刷を待っているプリントが多すぎて、プリンタ「%1」に送れませんでした。")
          .arg(printer);
    // These three give no specific wording and share the general sentence after the switch.
    case TargetTrouble::None:
    case TargetTrouble::Declined:
    case TargetTrouble::Other:
      break;
  }
  return QStringLiteral("プリンタ「%1」で印刷できませんでした。").arg(printer);
}

QString PrinterTroubleAdvice(TargetTrouble trouble) {
  // Converted once, and used by the NoPrinter and QueueRefusing advice.
  const QString settings = QString::fromUtf16(kComputerPrinterSettings);
  switch (trouble) {
    case TargetTrouble::NoPrinter:
      return QStringLiteral(
                 "%1でプリンタを追加するか、トリモアの「プリンタ設定」で別のプリンタ"
                 "（または「PDFファイルに保存」）を選んでから、もう一度押してください。")
          .arg(settings);
    case TargetTrouble::NoPrintService:
      return QStringLiteral(
          "ネットワークとプリンタの電源を確かめるか、トリモアの「プリンタ設定」で"
          "「PDFファイルに保存」を選んでから、もう一度押してください。");
    case TargetTrouble::QueueRefusing:
      return QStringLiteral(
                 "%1で印刷の受け付けを再開するか、トリモアの「プリンタ設定」で別のプリンタを"
                 "選んでから、もう一度押してください。")
          .arg(settings);
    case TargetTrouble::TooManyJobs:
      return QStringLiteral("前の印刷が終わるのを待ってから、もう一度押してください。");
    case TargetTrouble::None:
    case TargetTrouble::Declined:
    case TargetTrouble::Other:
      break;
  }
  return QStringLiteral(
      "プリンタの電源と用紙を確かめるか、トリモアの「プリンタ設定」で別のプリンタを"
      "選んでから、もう一度押してください。");
}

// Callers pass the sheets and key pages sent together, so the count covers every page that waits
// in the queue.
QString QueueStoppedSentence(std::int64_t sheets, const QString& printer) {
  return QStringLiteral(
             "%1枚を印刷に回しましたが、プリンタ「%2」は一時停止しています。\n"
             "%3で再開すると、待っているプリントが印刷されます。")
      .arg(sheets)
      .arg(printer, QString::fromUtf16(kComputerPrinterSettings));
}

}  // namespace torimoa
