#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string_view>

#include "AnswerKey.h"
#include "GlyphTable.h"
#include "PagesTarget.h"
#include "PictureTile.h"
#include "PressMessage.h"
#include "PreviewDialog.h"
#include "RadioGroup.h"
#include "RunProgress.h"
#include "SpinEdit.h"
#include "WindowLook.h"
#include "WindowPictures.h"
#include "WindowStyle.h"
#include "WindowTips.h"

namespace torimoa {

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The colour of a caption on the window's background (labels, the check
// box, the radio groups); their indicators keep the style's colours.
void SetCaptionColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

// The colour of the text in an edit or on a button face.
void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget.setPalette(palette);
}

struct LabelPlacement {
  std::string_view name;
  std::string_view caption;
  QPoint at;
  QColor colour;
  const char16_t* tip;  // the tip of the setting beside it, or none
};

// Headings in yellow, the labels beside the settings in white.
const std::array<LabelPlacement, 8> kLabels{{
    {"titleLabel", "トリモア", {56, 8}, look::kYellow, nullptr},
    {"sheetCountLabel", "作 成 枚 数", {700, 19}, look::kWhite, tips::kSheets},
    {"integerHeading", "整数設定", {700, 58}, look::kYellow, nullptr},
    {"maxIntegerLabel", "最 大 整 数", {699, 83}, look::kWhite, tips::kLargestInteger},
    {"fractionHeading", "分数設定", {701, 125}, look::kYellow, nullptr},
    {"maxDenominatorLabel", "分数最大分母", {699, 150}, look::kWhite, tips::kLargestDenominator},
    {"maxWholeLabel", "分数最大整数", {698, 182}, look::kWhite, tips::kLargestWhole},
    {"decimalHeading", "小数設定", {339, 244}, look::kYellow, nullptr},
}};

// The one tile that is not disabled; it has no click action all the same.
constexpr std::string_view kEnabledTile = "fractionsTile";

constexpr QRect kSheetCountBox{822, 18, 57, 26};
constexpr QRect kMaxIntegerBox{806, 83, 73, 26};
constexpr QRect kMaxDenominatorBox{822, 150, 56, 26};
constexpr QRect kMaxWholeBox{822, 182, 57, 26};
constexpr QRect kPerSheetBox{828, 281, 56, 26};
constexpr QRect kWithAnswersBox{710, 284, 97, 17};
// Below プリンタ設定, in the settings column.
constexpr QRect kAnswerKeyBox{710, 375, 150, 17};
constexpr QRect kPreviewFirstBox{710, 250, 150, 17};
constexpr QRect kAddSubPlacesBox{339, 269, 301, 51};
constexpr QRect kMulDivPlacesBox{339, 326, 301, 51};
constexpr QRect kPrinterSetupBox{729, 313, 150, 49};
constexpr int kRadioColumns = 2;

// Keeps the wait cursor up for the length of a press.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The window's own entry in the printer setup dialog's list of printers
// (the last one): a PDF file instead of a printer.
void ShowFileChoice(QPrintDialog& dialog, const QString& file) {
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (printers == nullptr || name == nullptr || printers->count() == 0) {
    return;
  }
  printers->setCurrentIndex(printers->count() - 1);
  name->setText(file);
}

// What the setup dialog offers that a run of one-sheet jobs cannot honour:
// a page range (a press prints all of its sheets), the reverse order and
// two-sided printing (every job is a single page), a colour mode (the sheets
// are black on white). The copies stay: every sheet is printed that often.
void HideWhatDoesNotApply(QPrintDialog& dialog) {
  for (const char* name : {"gbPrintRange", "reverse", "duplex", "colorMode"}) {
    if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
      widget->hide();
    }
  }
  auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
  auto* options = dialog.findChild<QWidget*>(QStringLiteral("optionsTab"));
  if (tabs != nullptr && options != nullptr && tabs->indexOf(options) >= 0) {
    tabs->removeTab(tabs->indexOf(options));
  }
}

}  // namespace

MainWindow::MainWindow(TargetFactory targets, QWidget* parent)
    : QWidget(parent), targets_(std::move(targets)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("トリモア　ver1.03　2013.2.15"));
  setFixedSize(look::kClientSize);
  setFont(look::WindowFont(look::kWindowFontPixels, false));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, look::kNavy);
  palette.setColor(QPalette::WindowText, look::kWhite);
  setPalette(palette);
  setAutoFillBackground(true);

  style_ = new WindowStyle;
  style_->setParent(this);
  createLabels();
  createSettings();
  createTiles();
  createButtons();
  setTabOrder();
  focusFrame_ = new QFocusFrame(this);
  focusFrame_->setStyle(style_);
  followFocus_ = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget* /*old*/, QWidget* now) { followFocus(now); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, look::kClientSize,
                                    screen->availableGeometry()));
  }
  // The window starts with an empty table and no mark.
  workbench_.clear();
}

MainWindow::~MainWindow() {
  // Closing the window moves the focus while it is being taken apart; the
  // frame must not follow it then.
  disconnect(followFocus_);
}


void MainWindow::createLabels() {
  const QFont font = look::WindowFont(look::kLabelFontPixels, true);
  for (const LabelPlacement& place : kLabels) {
    auto* label = new QLabel(FromView(place.caption), this);
    label->setObjectName(FromView(place.name));
    label->setFont(font);
    SetCaptionColour(*label, place.colour);
    label->move(place.at);
    label->adjustSize();
    if (place.tip != nullptr) {
      label->setToolTip(QString::fromUtf16(place.tip));
    }
  }
}

void MainWindow::createSettings() {
  const QFont spinFont = look::WindowFont(look::kSpinFontPixels, true);
  const auto makeSpin = [&](const char* name, std::optional<SpinLimits> limits, std::int32_t value,
                            const QRect& box) {
    auto* spin = new SpinEdit(limits, value, this);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setFont(spinFont);
    SetTextColour(*spin, look::kNavy);
    // The arrows are drawn in the window-text colour, white on this window.
    SetCaptionColour(*spin, look::kNavy);
    spin->setGeometry(box);
    return spin;
  };
  const Settings defaults;
  sheetCount_ = makeSpin("sheetCount", std::nullopt, defaults.sheets, kSheetCountBox);
  maxInteger_ = makeSpin("maxInteger", std::nullopt, defaults.maxInteger, kMaxIntegerBox);
  maxDenominator_ = makeSpin("maxDenominator", kFractionLimits, defaults.maxDenominator, kMaxDenominatorBox);
  maxWhole_ = makeSpin("maxWhole", kFractionLimits, defaults.maxWhole, kMaxWholeBox);
  sheetCount_->setToolTip(QString::fromUtf16(tips::kSheets));
  maxInteger_->setToolTip(QString::fromUtf16(tips::kLargestInteger));
  maxDenominator_->setToolTip(QString::fromUtf16(tips::kLargestDenominator));
  maxWhole_->setToolTip(QString::fromUtf16(tips::kLargestWhole));
  // Problems per sheet: written by the count buttons, never shown.
  perSheet_ = makeSpin("perSheet", std::nullopt, defaults.perSheet, kPerSheetBox);
  perSheet_->hide();

  const QFont checkFont = look::WindowFont(look::kLabelFontPixels, true);
  const auto makeCheckBox = [&](const char* name, const QString& caption, const QRect& box,
                                const char16_t* tip) {
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(QString::fromLatin1(name));
    check->setFont(checkFont);
    SetCaptionColour(*check, look::kWhite);
    check->setGeometry(box);
    check->setToolTip(QString::fromUtf16(tip));
    return check;
  };
  withAnswers_ = makeCheckBox("withAnswers", QStringLiteral("答えつき"), kWithAnswersBox, tips::kAnswers);
  withAnswers_->setChecked(defaults.answers);
  answerKey_ =
      makeCheckBox("answerKey", QStringLiteral("答えは別の紙に"), kAnswerKeyBox, tips::kAnswerKey);
  answerKey_->setChecked(defaults.answerKey);
  // Not a setting of the sheets: whether a press shows them before printing.
  previewFirst_ = makeCheckBox("previewFirst", QStringLiteral("印刷前に確認"), kPreviewFirstBox, tips::kPreview);

  const QFont radioFont = look::WindowFont(look::kRadioFontPixels, true);
  addSubPlaces_ = new RadioGroup(QStringLiteral("小数加減"),
                               {QStringLiteral("小数第１位まで"), QStringLiteral("小数第２位まで")},
                               kRadioColumns, this);
  addSubPlaces_->setObjectName(QStringLiteral("addSubPlaces"));
  mulDivPlaces_ = new RadioGroup(QStringLiteral("小数乗除"),
                               {QStringLiteral("小数第２位まで"), QStringLiteral("小数第４位まで")},
                               kRadioColumns, this);
  mulDivPlaces_->setObjectName(QStringLiteral("mulDivPlaces"));
  for (RadioGroup* group : {addSubPlaces_, mulDivPlaces_}) {
    group->setFont(radioFont);
    SetCaptionColour(*group, look::kWhite);
  }
  addSubPlaces_->setGeometry(kAddSubPlacesBox);
  mulDivPlaces_->setGeometry(kMulDivPlacesBox);
  addSubPlaces_->setItemIndex(defaults.addSubPlaces);
  mulDivPlaces_->setItemIndex(defaults.mulDivPlaces);
  addSubPlaces_->setToolTip(QString::fromUtf16(tips::kDecimalAddSub));
  mulDivPlaces_->setToolTip(QString::fromUtf16(tips::kDecimalMulDiv));
  for (RadioGroup* group : {addSubPlaces_, mulDivPlaces_}) {
    for (int i = 0; QAbstractButton* item = group->item(i); ++i) {
      item->setStyle(style_);
    }
  }
}

void MainWindow::createTiles() {
  for (const TilePlacement& place : kWindowTiles) {
    auto* tile = new PictureTile(this);
    tile->setObjectName(FromView(place.name));
    tile->setGeometry(place.box);
    tile->setEnabled(place.name == kEnabledTile);
    tile->setPicture(TilePicture(place.shows, place.box.size(), workbench_.glyphs()));
  }
}

void MainWindow::createButtons() {
  const QFont countFont = look::WindowFont(look::kCountFontPixels, true);
  for (std::size_t i = 0; i < kCountButtons.size(); ++i) {
    const CountButton& button = kCountButtons[i];
    auto* widget = new QPushButton(QString::number(button.count), this);
    widget->setObjectName(FromView(button.name));
    widget->setFont(countFont);
    SetTextColour(*widget, look::kGreen);
    widget->setGeometry(button.left, button.top, kCountButtonWidth, kCountButtonHeight);
    widget->setToolTip(tips::CountButton(kGeneratorRows[button.row], button.count));
    // Return and Enter press a focused button, as Space does.
    widget->setAutoDefault(true);
    connect(widget, &QPushButton::clicked, this, [this, &button] { pressCountButton(button); });
    countButtons_[i] = widget;
  }
  printerSetup_ = new QPushButton(QStringLiteral("プリンタ設定"), this);
  printerSetup_->setObjectName(QStringLiteral("printerSetup"));
  printerSetup_->setFont(look::WindowFont(look::kSetupFontPixels, true));
  SetTextColour(*printerSetup_, look::kNavy);
  printerSetup_->setGeometry(kPrinterSetupBox);
  printerSetup_->setToolTip(QString::fromUtf16(tips::kPrinterSetup));
  printerSetup_->setAutoDefault(true);
  connect(printerSetup_, &QPushButton::clicked, this, &MainWindow::openPrinterSetup);
}

// The settings from the top of the right side down, the decimal places, then
// the count buttons row by row, then the printer setup.
void MainWindow::setTabOrder() {
  std::vector<QWidget*> order{sheetCount_,   maxInteger_,  maxDenominator_, maxWhole_,
                              previewFirst_, withAnswers_, answerKey_};
  for (RadioGroup* group : {addSubPlaces_, mulDivPlaces_}) {
    for (int i = 0; QAbstractButton* item = group->item(i); ++i) {
      order.push_back(item);
    }
  }
  for (std::size_t row = 0; row < kGeneratorRows.size(); ++row) {
    for (std::size_t i = 0; i < kCountButtons.size(); ++i) {
      if (kCountButtons[i].row == row) {
        order.push_back(countButtons_[i]);
      }
    }
  }
  order.push_back(printerSetup_);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget::setTabOrder(order[i], order[i + 1]);
  }
}

void MainWindow::followFocus(QWidget* now) {
  focusFrame_->setWidget(now != nullptr && now->window() == this && now != this ? now : nullptr);
}

QPrinter& MainWindow::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The default printer's own paper where the print system names one.
    const QPageSize paper = QPrinterInfo(*printer_).defaultPageSize();
    printer_->setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
  }
  return *printer_;
}

Settings MainWindow::readSettings() const {
  Settings settings;
  settings.sheets = sheetCount_->reading();
  settings.perSheet = perSheet_->reading();
  settings.maxInteger = maxInteger_->reading();
  settings.maxDenominator = maxDenominator_->reading();
  settings.maxWhole = maxWhole_->reading();
  settings.answers = withAnswers_->isChecked();
  settings.answerKey = answerKey_->isChecked();
  settings.addSubPlaces = addSubPlaces_->itemIndex();
  settings.mulDivPlaces = mulDivPlaces_->itemIndex();
  return settings;
}

void MainWindow::pressCountButton(const CountButton& button) {
  // The press takes the focus from an edit the user may still be typing in;
  // settle every edit, so what the window shows is what the run reads.
  for (SpinEdit* edit : {sheetCount_, maxInteger_, maxDenominator_, maxWhole_}) {
    edit->interpretText();
  }
  perSheet_->setValue(button.count);
  const Settings settings = readSettings();
  const GeneratorRow& row = kGeneratorRows[button.row];
  workbench_.generate(row, settings);
  // With nothing to show, the run says why, as without a preview.
  const bool preview = previewFirst_->isChecked() && settings.sheets > 0 &&
                       workbench_.store().problemCount > 0;
  const WindowRun run = preview && !previewAccepted(row, settings)
                            ? WindowRun{{PrintResult::Declined, 0, {}, {}, TargetTrouble::Declined}}
                            : printSheets(row, settings);
  // A run that stopped at a failed printer may have left its mark up;
  // nothing is printing any more.
  if (mark_ != StatusMark::Idle) {
    setStatusMark(StatusMark::Idle);
  }
  report(run.outcome, row, settings, run.toFile);
}

MainWindow::WindowRun MainWindow::printSheets(const GeneratorRow& row, const Settings& settings) {
  const RunTarget run = targets_(printer(), workbench_.glyphs(), *this);
  RunProgress progress(this);
  return {workbench_.print(row.kind, settings, *run.target, &progress), run.toFile};
}

bool MainWindow::previewAccepted(const GeneratorRow& row, const Settings& settings) {
  setStatusMark(StatusMark::Printing);
  // The preview draws the run from its start; printing starts it again from
  // the same point, so paper gets exactly the sheets that were shown.
  const SetSnapshot start = workbench_.snapshot();
  const std::int64_t shown = std::min<std::int64_t>(settings.sheets, PreviewDialog::kMostSheets);
  QPrinter& paper = printer();
  paper.setResolution(kSheetDotsPerInch);
  PreviewDialog dialog(
      paper, shown, settings.sheets,
      [&](QPrinter& pages) {
        workbench_.restore(start);
        Settings firstSheets = settings;
        firstSheets.sheets = static_cast<std::int32_t>(shown);
        PagesTarget target(pages, workbench_.glyphs());
        workbench_.printQuietly(row.kind, firstSheets, target);
      },
      this);
  if (settings.answerKey) {
    const AnswerKeyLayout key =
        ComputeAnswerKeyLayout({paper.width(), paper.height()}, settings.perSheet);
    dialog.showsAnswerKey(AnswerKeyPageCount(key, shown), shown == settings.sheets);
  }
  const bool print = dialog.exec() == QDialog::Accepted;
  workbench_.restore(start);
  if (!print) {
    setStatusMark(StatusMark::Idle);
  }
  return print;
}

void MainWindow::report(const PrintOutcome& outcome, const GeneratorRow& row, const Settings& settings,
                    bool toFile) {
  const auto message = PressMessage(outcome, row, settings, toFile);
  if (!message) {
    return;
  }
  QMessageBox box(message->warning ? QMessageBox::Warning : QMessageBox::Information,
                  QStringLiteral("トリモア"), message->text, QMessageBox::Ok, this);
  QPushButton* openFolder = nullptr;
  if (toFile && outcome.result == PrintResult::Printed) {
    openFolder = box.addButton(QStringLiteral("フォルダを開く"), QMessageBox::ActionRole);
  }
  box.exec();
  if (openFolder != nullptr && box.clickedButton() == openFolder) {
    const QString folder = QFileInfo(QString::fromStdString(outcome.printer)).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  }
}

void MainWindow::openPrinterSetup() {
  QPrinter& chosen = printer();
  const bool toFile = PrintsToFile(chosen);
  const QString file = chosen.outputFileName();
  QPrintDialog dialog(&chosen, this);
  dialog.setWindowTitle(QStringLiteral("プリンタ設定"));
  // Only the printer (or a PDF file) and its paper are chosen here; every
  // press prints all of its sheets.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  // The dialog shows and hides some of these itself as it shows a printer;
  // take them away again once it has.
  const auto hide = [&dialog] {
    QTimer::singleShot(0, &dialog, [&dialog] { HideWhatDoesNotApply(dialog); });
  };
  hide();
  if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
    connect(printers, &QComboBox::currentIndexChanged, &dialog, hide);
  }
  // It opens on what the next run will do. The dialog picks the printer's
  // queue as it shows itself, so the file is chosen once it is up.
  if (toFile) {
    QTimer::singleShot(0, &dialog, [&dialog, file] { ShowFileChoice(dialog, file); });
  }
  // The dialog confirms a choice; it does not print.
  if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
      ok->setText(QStringLiteral("OK"));
    }
  }
  dialog.exec();
}

void MainWindow::setStatusMark(StatusMark mark) {
  mark_ = mark;
  // Painted now, not at the next turn of the event loop: the run that sets
  // the mark keeps this thread until it ends.
  repaint(look::kMarkArea);
  emit statusMarkChanged(mark);
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The erase: a navy rectangle over the mark's corner.
  painter.fillRect(look::kMarkArea, look::kNavy);
  if (mark_ == StatusMark::Idle) {
    return;
  }
  painter.setFont(font());
  painter.setPen(mark_ == StatusMark::Generating ? look::kYellow : look::kAqua);
  painter.drawText(QRect(look::kMarkTopLeft, look::kMarkArea.bottomRight()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(look::kMarkCharacter));
}

}  // namespace torimoa
