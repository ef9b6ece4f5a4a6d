#pragma once

// Every condition of a printer the window reports, in a Japanese sentence that
// says what to do. The print server's own words are English; they go to the
// message's details, never into these sentences.

#include <QString>

#include <span>
#include <string>
#include <string_view>

#include "PrintTarget.h"

namespace torimoa {

// Where a teacher resumes or fixes a printer: the computer's own printer
// settings, outside トリモア (its プリンタ設定 button only chooses a printer).
extern const char16_t kComputerPrinterSettings[];

// One printer-state-reasons keyword (without its -error, -warning or -report
// ending) and what it means for the teacher.
struct PrinterReasonPhrase {
  std::string_view keyword;
  const char16_t* sentence;
};

// The reasons the window explains; the others are left to the details.
std::span<const PrinterReasonPhrase> PrinterReasonTable();

// The sentence for a reason as the server gives it ("media-empty-error"),
// or an empty string when the table has none.
QString PrinterReasonSentence(std::string_view reason);

// What went wrong with a printer, naming it (`printer`, may be empty).
QString PrinterTroubleSentence(TargetTrouble trouble, const QString& printer);

// What the teacher can do about it.
QString PrinterTroubleAdvice(TargetTrouble trouble);

// A queue that took the jobs but holds them until it is resumed.
QString QueueStoppedSentence(std::int64_t sheets, const QString& printer);

}  // namespace torimoa
