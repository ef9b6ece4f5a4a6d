#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string_view>
#include <vector>

#include "AnswerKey.h"
#include "GlyphTable.h"
#include "JobCancel.h"
#include "JobTitle.h"
#include "PagesTarget.h"
#include "PictureTile.h"
#include "PressMessage.h"
#include "PreviewDialog.h"
#include "PrinterCheck.h"
#include "PrinterSetupDialog.h"
#include "PrinterTarget.h"
#include "ProgramInfo.h"
#include "RadioGroup.h"
#include "RunProgress.h"
#include "SpinEdit.h"
#include "WindowLook.h"
#include "WindowPictures.h"
#include "WindowStyle.h"
#include "WindowTips.h"

namespace torimoa {

QString WindowCaption(std::string_view version, std::string_view isoDate) {
  // "2026-02-05" is written 2026.2.5 in the caption.
  const QStringList parts =
      QString::fromUtf8(isoDate.data(), static_cast<qsizetype>(isoDate.size()))
          .split(QLatin1Char('-'));
  QStringList date;
  for (const QString& part : parts) {
    date << QString::number(part.toInt());
  }
  return QStringLiteral("トリモア　ver%1　%2")
      .arg(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())),
           date.join(QLatin1Char('.')));
}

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

// Wide enough that 99999 sheets show whole beside the arrows; its right edge
// lines up with the other boxes.
constexpr QRect kSheetCountBox{802, 18, 77, 26};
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

// More sheets than this to a printer are printed only when the user says so:
// a mistyped 作成枚数 should not empty the paper tray.
constexpr std::int32_t kAskAboveSheets = 100;

// "200枚を印刷します。よろしいですか？" with 印刷 and キャンセル (the default, and
// Escape): whether to go on.
bool LargeRunConfirmed(std::int32_t sheets, const QString& printer, QWidget& window) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("トリモア"),
                  QStringLiteral("%1枚を印刷します。よろしいですか？").arg(sheets),
                  QMessageBox::NoButton, &window);
  box.setObjectName(QStringLiteral("LargeRunQuestion"));
  box.setInformativeText(
      QStringLiteral("プリンタ「%1」に送ります。\n枚数を直すときは「キャンセル」を押してください。")
          .arg(printer));
  QPushButton* print = box.addButton(QStringLiteral("印刷"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == print;
}

}  // namespace

MainWindow::MainWindow(TargetFactory targets, QWidget* parent)
    : QWidget(parent), targets_(std::move(targets)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(WindowCaption(kProgramVersion, kReleaseDate));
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
  maxDenominator_ =
      makeSpin("maxDenominator", kFractionLimits, defaults.maxDenominator, kMaxDenominatorBox);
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
  withAnswers_ =
      makeCheckBox("withAnswers", QStringLiteral("答えつき"), kWithAnswersBox, tips::kAnswers);
  withAnswers_->setChecked(defaults.answers);
  answerKey_ =
      makeCheckBox("answerKey", QStringLiteral("答えは別の紙に"), kAnswerKeyBox, tips::kAnswerKey);
  answerKey_->setChecked(defaults.answerKey);
  // Not a setting of the sheets: whether a press shows them before printing.
  previewFirst_ = makeCheckBox("previewFirst", QStringLiteral("印刷前に確認"), kPreviewFirstBox,
                               tips::kPreview);

  const QFont radioFont = look::WindowFont(look::kRadioFontPixels, true);
  addSubPlaces_ = new RadioGroup(
      QStringLiteral("小数加減"),
      {QStringLiteral("小数第１位まで"), QStringLiteral("小数第２位まで")}, kRadioColumns, this);
  addSubPlaces_->setObjectName(QStringLiteral("addSubPlaces"));
  mulDivPlaces_ = new RadioGroup(
      QStringLiteral("小数乗除"),
      {QStringLiteral("小数第２位まで"), QStringLiteral("小数第４位まで")}, kRadioColumns, this);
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
  // Each block's rows have the same three tiles: each picture is drawn once
  // (QPixmap shares it) and the window appears that much sooner.
  struct Drawn {
    Tile shows;
    QSize size;
    QPixmap picture;
  };
  std::vector<Drawn> drawn;
  for (const TilePlacement& place : kWindowTiles) {
    auto* tile = new PictureTile(this);
    tile->setObjectName(FromView(place.name));
    tile->setGeometry(place.box);
    tile->setEnabled(place.name == kEnabledTile);
    tile->setToolTip(tips::Tile(place.name));
    const auto same = std::find_if(drawn.begin(), drawn.end(), [&place](const Drawn& d) {
      return d.shows == place.shows && d.size == place.box.size();
    });
    if (same != drawn.end()) {
      tile->setPicture(same->picture);
    } else {
      drawn.push_back({place.shows, place.box.size(),
                       TilePicture(place.shows, place.box.size(), workbench_.glyphs())});
      tile->setPicture(drawn.back().picture);
    }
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
  // Qt waits minutes for a print server that takes the connection and never
  // answers: the server is asked first, off this thread.
  std::optional<ServerProbe> server;
  if (pressNeedsServer()) {
    server = CheckPrintServer(*this);
    if (server->answer == ServerAnswer::Cancelled) {
      setStatusMark(StatusMark::Idle);
      return;
    }
  }
  // While it lets the press down, Qt on this thread is told there is no
  // server at all, so that the printer the preview needs is made at once;
  // a printer made so is not kept for later presses.
  const bool letDown = server && ServerLetsDown(*server);
  const bool printerMadeHere = !printer_;
  std::optional<PrintServerSilenced> silenced;
  if (letDown) {
    silenced.emplace();
  }
  // With nothing to show, the run says why, as without a preview.
  const bool preview =
      previewFirst_->isChecked() && settings.sheets > 0 && workbench_.store().problemCount > 0;
  const WindowRun run =
      preview && !previewAccepted(row, settings)
          ? WindowRun{{PrintResult::Declined, 0, {}, {}, TargetTrouble::Declined}, false, {}}
          : printSheets(row, settings, server);
  if (letDown && printerMadeHere) {
    printer_.reset();
  }
  // A run that stopped at a failed printer may have left its mark up;
  // nothing is printing any more.
  if (mark_ != StatusMark::Idle) {
    setStatusMark(StatusMark::Idle);
  }
  report(run, row, settings);
}

bool MainWindow::pressNeedsServer() const {
  return !printer_ || !PrintsToFile(*printer_);
}

MainWindow::WindowRun MainWindow::printSheets(const GeneratorRow& row, const Settings& settings,
                                              const std::optional<ServerProbe>& server) {
  const RunTarget run = server && ServerLetsDown(*server)
                            ? PdfInsteadOfPrinter(ServerTroubleMessage(*server), PaperOf(printer()),
                                                  workbench_.glyphs(), *this)
                            : targets_(printer(), workbench_.glyphs(), *this);
  // Only a printer holds jobs, takes paper, and has a state to tell.
  auto* paper = dynamic_cast<PrinterTarget*>(run.target.get());
  if (paper != nullptr) {
    paper->setRun(RunTitle(row, settings.perSheet), settings.sheets);
    if (settings.sheets > kAskAboveSheets &&
        !LargeRunConfirmed(settings.sheets, QString::fromStdString(paper->name()), *this)) {
      return {{PrintResult::Declined, 0, paper->name(), {}, TargetTrouble::Declined}, false, {}};
    }
  }
  RunProgress progress(this);
  WindowRun result{workbench_.print(row.kind, settings, *run.target, &progress), run.toFile, {}};
  if (paper == nullptr) {
    return result;
  }
  const PrintOutcome& outcome = result.outcome;
  if (outcome.result == PrintResult::Stopped) {
    result.news.withdrawal = paper->withdrawHeldJobs();
  }
  if (outcome.result == PrintResult::PrinterFailed || outcome.notice != TargetNotice::None) {
    result.news.stateReasons = QueueStateReasons(paper->name());
  }
  return result;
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

void MainWindow::report(const WindowRun& run, const GeneratorRow& row, const Settings& settings) {
  const PrintOutcome& outcome = run.outcome;
  const auto message = PressMessage(outcome, row, settings, run.toFile, run.news);
  if (!message) {
    return;
  }
  QMessageBox box(message->warning ? QMessageBox::Warning : QMessageBox::Information,
                  QStringLiteral("トリモア"), message->text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("PressMessage"));
  // The print server's own words, for whoever looks after the printer.
  if (!message->details.isEmpty()) {
    box.setDetailedText(message->details);
  }
  QPushButton* openFolder = nullptr;
  if (run.toFile && outcome.result == PrintResult::Printed) {
    openFolder = box.addButton(QStringLiteral("フォルダを開く"), QMessageBox::ActionRole);
  }
  box.exec();
  if (openFolder != nullptr && box.clickedButton() == openFolder) {
    const QString folder = QFileInfo(QString::fromStdString(outcome.printer)).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
      QMessageBox failed(QMessageBox::Information, QStringLiteral("トリモア"),
                         QStringLiteral("フォルダを開けませんでした（このパソコンには、フォルダを"
                                        "開くプログラムがないようです）。\n"
                                        "PDFファイルは次の場所にあります：\n%1")
                             .arg(QDir::toNativeSeparators(folder)),
                         QMessageBox::Ok, this);
      failed.setObjectName(QStringLiteral("FolderNotOpened"));
      failed.setTextInteractionFlags(Qt::TextSelectableByMouse);
      failed.exec();
    }
  }
}

void MainWindow::openPrinterSetup() {
  // The dialog lists the print server's queues: a server that does not
  // answer is found out first, off this thread, and said so.
  const ServerProbe server = CheckPrintServer(*this);
  if (server.answer == ServerAnswer::Cancelled) {
    return;
  }
  if (ServerLetsDown(server)) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("トリモア"),
                    ServerTroubleMessage(server) +
                        QStringLiteral("\nネットワークのつながりを確かめてから、もう一度"
                                       "「プリンタ設定」を押してください。\n"
                                       "それまでは、数のボタンを押すとPDFファイルに保存できます。"),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PrinterSetupTroubleBox"));
    box.exec();
    return;
  }
  QPrinter& chosen = printer();
  PrinterSetupDialog dialog(ChoiceOf(chosen), this);
  if (dialog.exec() == QDialog::Accepted) {
    ApplyChoice(dialog.choice(), chosen);
  }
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
