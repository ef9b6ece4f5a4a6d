/*
 * Keeps the window's board settings, printer choice and last press in one per-user INI file
 * through a single QSettings object, and reads them back. The keep methods only set values in
 * memory; write() must follow to put them on disk and report whether that worked. Each reader
 * returns nothing when its key is absent or its value fails a check: the board goes through the
 * request JSON reader, the press through the link reader, and the printer through range checks.
 * forgetSettings drops the "settings" and "printer" groups and leaves "lastPress".
 */
#include "KeptSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "PressRequest.h"
#include "RequestLink.h"

namespace torimoa {
namespace {

// The prefix before the slash is the group that forgetSettings removes, so a new key under
// settings/ or printer/ is forgotten with them.
constexpr auto kBoardRequest = "settings/request";
constexpr auto kPreviewFirst = "settings/previewFirst";
constexpr auto kPrinterName = "printer/name";
constexpr auto kPdfFolder = "printer/pdfFolder";
constexpr auto kPaperWidth = "printer/paperWidthPoints";
constexpr auto kPaperHeight = "printer/paperHeightPoints";
constexpr auto kPaperName = "printer/paperName";
constexpr auto kLandscape = "printer/landscape";
constexpr auto kCopies = "printer/copies";
constexpr auto kLastPress = "lastPress/link";

// Paper larger than this is no paper a school prints on: a kept size beyond
// it was not written by the window. Points, about 1.4 m.
constexpr int kLargestPaperPoints = 4000;

}  // namespace

KeptSettings::KeptSettings()
    : file_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("torimoa"), QStringLiteral("torimoa"))) {
  // Written through a temporary file and renamed, never half.
  file_->setAtomicSyncRequired(true);
}

KeptSettings::~KeptSettings() = default;

QString KeptSettings::fileName() const {
  return file_->fileName();
}

std::optional<KeptBoard> KeptSettings::board() const {
  const QString json = file_->value(kBoardRequest).toString();
  if (json.isEmpty()) {
    return std::nullopt;
  }
  const RequestReading reading = ReadPressRequestJson(json.toStdString(), RequestUse::Settings);
  if (!reading.request) {
    return std::nullopt;
  }
  KeptBoard board;
  board.settings = reading.request->settings;
  // Whatever count per sheet was kept is replaced by the default, because a press sets it.
  board.settings.perSheet = Settings{}.perSheet;
  board.previewFirst = file_->value(kPreviewFirst, false).toBool();
  return board;
}

std::optional<KeptPrinter> KeptSettings::printer() const {
  // keepPrinter always writes the paper width, so its absence means no choice was ever kept.
  if (!file_->contains(kPaperWidth)) {
    return std::nullopt;
  }
  KeptPrinter kept;
  kept.choice.printer = file_->value(kPrinterName).toString();
  kept.pdfFolder = file_->value(kPdfFolder).toString();
  // With neither a printer name nor a PDF folder there is nothing to print to.
  if (kept.choice.printer.isEmpty() && kept.pdfFolder.isEmpty()) {
    return std::nullopt;
  }
  const int width = file_->value(kPaperWidth).toInt();
  const int height = file_->value(kPaperHeight).toInt();
  // For example, A4 at 595 x 842 points passes, while 0 or 5000 in either side drops the whole
  // choice.
  if (width <= 0 || height <= 0 || width > kLargestPaperPoints || height > kLargestPaperPoints) {
    return std::nullopt;
  }
  // The size is matched to its standard paper (B5 is JIS B5 by its size).
  kept.choice.paper =
      QPageSize(QSize(width, height), file_->value(kPaperName).toString(), QPageSize::FuzzyMatch);
  kept.choice.orientation =
      file_->value(kLandscape, false).toBool() ? QPageLayout::Landscape : QPageLayout::Portrait;
  // A kept 0 or a missing value becomes 1.
  kept.choice.copies =
      std::clamp(file_->value(kCopies, 1).toInt(), 1, PrinterSetupDialog::kMostCopies);
  return kept;
}

std::optional<PressRequest> KeptSettings::lastPress() const {
  const QString link = file_->value(kLastPress).toString();
  if (link.isEmpty()) {
    return std::nullopt;
  }
  const LinkReading reading = ReadRequestLink(link.toStdString());
  // A press is printed again only exactly as it was.
  if (!reading.troubles.empty() || !reading.request.seed) {
    return std::nullopt;
  }
  return reading.request;
}

void KeptSettings::keepBoard(const KeptBoard& board) {
  PressRequest request;
  request.settings = board.settings;
  file_->setValue(kBoardRequest, QString::fromStdString(PressRequestJson(request)));
  file_->setValue(kPreviewFirst, board.previewFirst);
}

void KeptSettings::keepPrinter(const PrinterChoice& choice) {
  file_->setValue(kPrinterName, choice.printer);
  // A printer choice writes an empty folder, so a folder kept earlier is cleared.
  file_->setValue(kPdfFolder, choice.toFile() ? QFileInfo(choice.file).absolutePath() : QString());
  const QSize points = choice.paper.sizePoints();
  file_->setValue(kPaperWidth, points.width());
  file_->setValue(kPaperHeight, points.height());
  file_->setValue(kPaperName, choice.paper.name());
  file_->setValue(kLandscape, choice.orientation == QPageLayout::Landscape);
  file_->setValue(kCopies, choice.copies);
}

void KeptSettings::keepLastPress(const PressRequest& press) {
  file_->setValue(kLastPress, QString::fromStdString(RequestLinkQuery(press)));
}

void KeptSettings::forgetSettings() {
  file_->remove(QStringLiteral("settings"));
  file_->remove(QStringLiteral("printer"));
}

bool KeptSettings::write() {
  file_->sync();
  // status() reports an access or format error from the sync just made.
  return file_->status() == QSettings::NoError;
}

}  // namespace torimoa
