#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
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

#include "ForeignText.h"
#include "GlyphTable.h"
#include "PagesTarget.h"
#include "PhraseText.h"
#include "Phrases.h"
#include "PictureTile.h"
#include "PressMessage.h"
#include "PreviewDialog.h"
#include "PrinterCheck.h"
#include "PrinterPhrases.h"
#include "PrinterSetupDialog.h"
#include "ProgramInfo.h"
#include "RadioGroup.h"
#include "RequestFields.h"
#include "RequestLink.h"
#include "RunProgress.h"
#include "SpinEdit.h"
#include "WindowLook.h"
#include "WindowPictures.h"
#include "WindowStyle.h"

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
  return QStringLiteral("%1　ver%2　%3")
      .arg(Phrase(phrase::kProgramName), Phrase(version), date.join(QLatin1Char('.')));
}

namespace {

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
  std::optional<ControlId> labels;  // the setting beside it, whose tip it shares
};

// Headings in yellow, the labels beside the settings in white.
const std::array<LabelPlacement, 8> kLabels{{
    {"titleLabel", phrase::kProgramName, {56, 8}, look::kYellow, std::nullopt},
    {"sheetCountLabel",
     ControlOf(ControlId::Sheets).caption,
     {700, 19},
     look::kWhite,
     ControlId::Sheets},
    {"integerHeading", phrase::kIntegerSettings, {700, 58}, look::kYellow, std::nullopt},
    {"maxIntegerLabel",
     ControlOf(ControlId::MaxInteger).caption,
     {699, 83},
     look::kWhite,
     ControlId::MaxInteger},
    {"fractionHeading", phrase::kFractionSettings, {701, 125}, look::kYellow, std::nullopt},
    {"maxDenominatorLabel",
     ControlOf(ControlId::MaxDenominator).caption,
     {699, 150},
     look::kWhite,
     ControlId::MaxDenominator},
    {"maxWholeLabel",
     ControlOf(ControlId::MaxWhole).caption,
     {698, 182},
     look::kWhite,
     ControlId::MaxWhole},
    {"decimalHeading", phrase::kDecimalSettings, {339, 244}, look::kYellow, std::nullopt},
}};

QString TipOf(ControlId id) {
  return Phrase(ControlTip(id, Face::Window));
}

QString CaptionOf(ControlId id) {
  return Phrase(ControlOf(id).caption);
}

// The items of a choice, as its radio buttons show them.
QStringList ItemsOf(ControlId id) {
  QStringList items;
  for (const std::string_view item : ControlOf(id).items) {
    items << Phrase(item);
  }
  return items;
}

// The one tile that is not disabled; it has no click action all the same.
constexpr std::string_view kEnabledTile = "fractionsTile";

// The four boxes of the right-hand column share their edges: wide enough
// that 99999 sheets show whole beside the arrows, and clear of the longest
// caption (分数最大分母); their right edges line up with プリンタ設定's.
constexpr QRect kSheetCountBox{822, 18, 77, 26};
constexpr QRect kMaxIntegerBox{822, 83, 77, 26};
constexpr QRect kMaxDenominatorBox{822, 150, 77, 26};
constexpr QRect kMaxWholeBox{822, 182, 77, 26};
constexpr QRect kWithAnswersBox{730, 284, 120, 17};
// Below プリンタ設定, in the settings column.
constexpr QRect kAnswerKeyBox{730, 375, 169, 17};
constexpr QRect kPreviewFirstBox{730, 250, 169, 17};
constexpr QRect kAddSubPlacesBox{339, 269, 301, 51};
constexpr QRect kMulDivPlacesBox{339, 326, 301, 51};
constexpr QRect kPrinterSetupBox{749, 313, 150, 49};
constexpr int kRadioColumns = 2;
// The strip along the bottom: the digits of the integer sums under the
// rows, then starting over, handing on and printing again, the last under
// プリンタ設定.
constexpr QRect kAddSubDigitsBox{15, 392, 315, 51};
constexpr int kDigitColumns = 3;
constexpr QRect kResetSettingsBox{339, 403, 150, 34};
constexpr QRect kCopyLinkBox{497, 403, 244, 34};
constexpr QRect kSameSetAgainBox{749, 403, 150, 34};

// The browser page a copied link opens.
constexpr std::string_view kPageAddress = kBrowserPageAddress;

// Keeps the wait cursor up for the length of a press.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// How long the note that a run went out stays, in seconds.
constexpr int kNoteSeconds = 5;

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

// A set with fewer different problems than a sheet holds: the engine's
// sentence, with 印刷する and もどす (the default, and Escape). Whether to
// print all the same.
bool WeakSetAccepted(const PressRequest& request, std::int32_t problems, QWidget& window) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("トリモア"),
                  Phrase(WeakSetMessage(request.generatorRow(), request.settings, problems)),
                  QMessageBox::NoButton, &window);
  box.setObjectName(QStringLiteral("WeakSetQuestion"));
  QPushButton* print = box.addButton(Phrase(phrase::kPrintAnyway), QMessageBox::AcceptRole);
  QPushButton* back = box.addButton(Phrase(phrase::kGoBack), QMessageBox::RejectRole);
  print->setObjectName(QStringLiteral("printAnyway"));
  back->setObjectName(QStringLiteral("goBack"));
  box.setDefaultButton(back);
  box.setEscapeButton(back);
  box.exec();
  return box.clickedButton() == print;
}

}  // namespace

MainWindow::MainWindow(TargetFactory targets, QWidget* parent)
    : QWidget(parent), targets_(std::move(targets)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(WindowCaption(kProgramVersion, kReleaseDate));
  setFixedSize(look::kClientSize);
  // A window of a fixed size has nothing to maximise: no such button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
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
  // The window starts with an empty table and no mark, and with the
  // settings it had when it was last closed.
  workbench_.clear();
  restoreKept();
}

MainWindow::~MainWindow() {
  // Closing the window moves the focus while it is being taken apart; the
  // frame must not follow it then.
  disconnect(followFocus_);
}

void MainWindow::createLabels() {
  const QFont font = look::WindowFont(look::kLabelFontPixels, true);
  for (const LabelPlacement& place : kLabels) {
    auto* label = new QLabel(Phrase(place.caption), this);
    label->setObjectName(Phrase(place.name));
    label->setFont(font);
    SetCaptionColour(*label, place.colour);
    label->move(place.at);
    label->adjustSize();
    if (place.labels) {
      label->setToolTip(TipOf(*place.labels));
    }
  }
}

void MainWindow::createSettings() {
  const QFont spinFont = look::WindowFont(look::kSpinFontPixels, true);
  // Each edit keeps to its request field's limits, if it has some.
  const auto makeSpin = [&](const char* name, ControlId control, std::int32_t value,
                            const QRect& box) {
    auto* spin = new SpinEdit(FieldOf(*ControlOf(control).field).limits, value, this);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setFont(spinFont);
    SetTextColour(*spin, look::kNavy);
    // The arrows are drawn in the window-text colour, white on this window.
    SetCaptionColour(*spin, look::kNavy);
    spin->setGeometry(box);
    spin->setToolTip(TipOf(control));
    return spin;
  };
  const Settings defaults;
  sheetCount_ = makeSpin("sheetCount", ControlId::Sheets, defaults.sheets, kSheetCountBox);
  maxInteger_ = makeSpin("maxInteger", ControlId::MaxInteger, defaults.maxInteger, kMaxIntegerBox);
  maxDenominator_ = makeSpin("maxDenominator", ControlId::MaxDenominator, defaults.maxDenominator,
                             kMaxDenominatorBox);
  maxWhole_ = makeSpin("maxWhole", ControlId::MaxWhole, defaults.maxWhole, kMaxWholeBox);

  const QFont checkFont = look::WindowFont(look::kLabelFontPixels, true);
  const auto makeCheckBox = [&](const char* name, ControlId control, const QRect& box) {
    auto* check = new QCheckBox(CaptionOf(control), this);
    check->setObjectName(QString::fromLatin1(name));
    check->setFont(checkFont);
    SetCaptionColour(*check, look::kWhite);
    check->setGeometry(box);
    check->setToolTip(TipOf(control));
    check->setStyle(style_);
    return check;
  };
  withAnswers_ = makeCheckBox("withAnswers", ControlId::Answers, kWithAnswersBox);
  withAnswers_->setChecked(defaults.answers);
  answerKey_ = makeCheckBox("answerKey", ControlId::AnswerKey, kAnswerKeyBox);
  answerKey_->setChecked(defaults.answerKey);
  // Not a setting of the sheets: whether a press shows them before printing.
  previewFirst_ = makeCheckBox("previewFirst", ControlId::PreviewFirst, kPreviewFirstBox);

  const QFont radioFont = look::WindowFont(look::kRadioFontPixels, true);
  addSubPlaces_ = new RadioGroup(CaptionOf(ControlId::AddSubPlaces),
                                 ItemsOf(ControlId::AddSubPlaces), kRadioColumns, this);
  addSubPlaces_->setObjectName(QStringLiteral("addSubPlaces"));
  mulDivPlaces_ = new RadioGroup(CaptionOf(ControlId::MulDivPlaces),
                                 ItemsOf(ControlId::MulDivPlaces), kRadioColumns, this);
  mulDivPlaces_->setObjectName(QStringLiteral("mulDivPlaces"));
  for (RadioGroup* group : {addSubPlaces_, mulDivPlaces_}) {
    group->setFont(radioFont);
    SetCaptionColour(*group, look::kWhite);
  }
  addSubPlaces_->setGeometry(kAddSubPlacesBox);
  mulDivPlaces_->setGeometry(kMulDivPlacesBox);
  addSubPlaces_->setItemIndex(defaults.addSubPlaces);
  mulDivPlaces_->setItemIndex(defaults.mulDivPlaces);
  addSubPlaces_->setToolTip(TipOf(ControlId::AddSubPlaces));
  mulDivPlaces_->setToolTip(TipOf(ControlId::MulDivPlaces));
  addSubDigits_ = new RadioGroup(CaptionOf(ControlId::AddSubDigits),
                                 ItemsOf(ControlId::AddSubDigits), kDigitColumns, this);
  addSubDigits_->setObjectName(QStringLiteral("addSubDigits"));
  addSubDigits_->setFont(radioFont);
  SetCaptionColour(*addSubDigits_, look::kWhite);
  addSubDigits_->setGeometry(kAddSubDigitsBox);
  addSubDigits_->setItemIndex(defaults.addSubDigits);
  addSubDigits_->setToolTip(TipOf(ControlId::AddSubDigits));
  for (RadioGroup* group : {addSubPlaces_, mulDivPlaces_, addSubDigits_}) {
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
    tile->setObjectName(Phrase(place.name));
    tile->setGeometry(place.box);
    tile->setEnabled(place.name == kEnabledTile);
    tile->setToolTip(Phrase(place.row ? RowTileTip(RowOf(*place.row)) : KindTileTip(place.kind)));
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
    widget->setObjectName(Phrase(button.name));
    widget->setFont(countFont);
    SetTextColour(*widget, look::kGreen);
    widget->setGeometry(button.left, button.top, kCountButtonWidth, kCountButtonHeight);
    widget->setToolTip(Phrase(CountButtonTip(RowOf(button.row), button.count)));
    widget->setAccessibleName(Phrase(CountButtonName(RowOf(button.row), button.count)));
    // Return and Enter press a focused button, as Space does.
    widget->setAutoDefault(true);
    connect(widget, &QPushButton::clicked, this, [this, &button] { pressCountButton(button); });
    countButtons_[i] = widget;
  }
  printerSetup_ = new QPushButton(CaptionOf(ControlId::PrinterSetup), this);
  printerSetup_->setObjectName(QStringLiteral("printerSetup"));
  printerSetup_->setFont(look::WindowFont(look::kSetupFontPixels, true));
  SetTextColour(*printerSetup_, look::kNavy);
  printerSetup_->setGeometry(kPrinterSetupBox);
  printerSetup_->setToolTip(TipOf(ControlId::PrinterSetup));
  printerSetup_->setAutoDefault(true);
  connect(printerSetup_, &QPushButton::clicked, this, &MainWindow::openPrinterSetup);

  const QFont actionFont = look::WindowFont(look::kRadioFontPixels, true);
  const auto makeAction = [&](const char* name, std::string_view caption, std::string_view tip,
                              const QRect& box, void (MainWindow::*action)()) {
    auto* button = new QPushButton(Phrase(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(actionFont);
    SetTextColour(*button, look::kNavy);
    // A button that waits for a first press reads as waiting: grey.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    button->setPalette(palette);
    button->setGeometry(box);
    button->setToolTip(Phrase(tip));
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, action);
    return button;
  };
  resetSettings_ = makeAction("resetSettings", phrase::kResetSettings, phrase::kResetSettingsTip,
                              kResetSettingsBox, &MainWindow::resetSettings);
  copyLink_ = makeAction("copyLink", phrase::kCopyLink, phrase::kCopyLinkTip, kCopyLinkBox,
                         &MainWindow::copyLink);
  sameSetAgain_ = makeAction("sameSetAgain", phrase::kSameSetAgain, phrase::kSameSetAgainTip,
                             kSameSetAgainBox, &MainWindow::pressAgain);
  // Nothing to do again or hand on before the first press.
  copyLink_->setEnabled(false);
  sameSetAgain_->setEnabled(false);
}

// The settings from the top of the right side down, the decimal places, then
// the count buttons row by row, then the printer setup.
void MainWindow::setTabOrder() {
  std::vector<QWidget*> order{sheetCount_,   maxInteger_,  maxDenominator_, maxWhole_,
                              previewFirst_, withAnswers_, answerKey_};
  for (RadioGroup* group : {addSubPlaces_, mulDivPlaces_, addSubDigits_}) {
    for (int i = 0; QAbstractButton* item = group->item(i); ++i) {
      order.push_back(item);
    }
  }
  for (const GeneratorRow& row : kGeneratorRows) {
    for (std::size_t i = 0; i < kCountButtons.size(); ++i) {
      if (kCountButtons[i].row == row.id) {
        order.push_back(countButtons_[i]);
      }
    }
  }
  order.push_back(printerSetup_);
  order.push_back(sameSetAgain_);
  order.push_back(copyLink_);
  order.push_back(resetSettings_);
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
    if (keptPrinter_) {
      const KeptPrinter kept = *keptPrinter_;
      keptPrinter_.reset();
      PrinterChoice choice = kept.choice;
      if (choice.toFile()) {
        // A new name in the folder chosen before: yesterday's file stays.
        const QString folder =
            QFileInfo::exists(kept.pdfFolder) ? kept.pdfFolder : DocumentsFolder();
        choice.file = QDir(folder).filePath(DefaultPdfName(now_()));
        ApplyChoice(choice, *printer_);
        pdfNameProposed_ = true;
      } else if (QPrinterInfo::printerInfo(choice.printer).isNull()) {
        // The paper and the rest stay with the default printer's own.
        QMessageBox note(
            QMessageBox::Information, QStringLiteral("トリモア"),
            QStringLiteral("前に使っていたプリンタ「%1」が見つからないので、このパソコンの"
                           "いつものプリンタで印刷します。\n"
                           "ほかのプリンタにするときは、「プリンタ設定」で選んでください。")
                .arg(QString::fromStdString(CleanedForWindow(choice.printer.toStdString()))),
            QMessageBox::Ok, this);
        note.setObjectName(QStringLiteral("PrinterGoneNote"));
        note.exec();
      } else {
        ApplyChoice(choice, *printer_);
      }
    }
  }
  return *printer_;
}

Settings MainWindow::readSettings() const {
  Settings settings;
  settings.sheets = sheetCount_->reading();
  settings.perSheet = perSheet_;
  settings.maxInteger = maxInteger_->reading();
  settings.maxDenominator = maxDenominator_->reading();
  settings.maxWhole = maxWhole_->reading();
  settings.answers = withAnswers_->isChecked();
  settings.answerKey = answerKey_->isChecked();
  settings.addSubPlaces = addSubPlaces_->itemIndex();
  settings.mulDivPlaces = mulDivPlaces_->itemIndex();
  settings.addSubDigits = addSubDigits_->itemIndex();
  return settings;
}

PressRequest MainWindow::requestFor(const CountButton& button) const {
  PressRequest request{button.row, readSettings(), seed_};
  request.settings.perSheet = button.count;
  if (previewFirst_->isChecked()) {
    request.previewSheets = std::clamp(request.settings.sheets, 0, kMostPreviewSheets);
  }
  return request;
}

void MainWindow::pressCountButton(const CountButton& button) {
  // The press takes the focus from an edit the user may still be typing in;
  // settle every edit, so what the window shows is what the run reads.
  for (SpinEdit* edit : {sheetCount_, maxInteger_, maxDenominator_, maxWhole_}) {
    edit->interpretText();
  }
  perSheet_ = button.count;
  runPress(requestFor(button));
}

void MainWindow::pressAgain() {
  if (!lastPress_) {
    return;
  }
  PressRequest request = *lastPress_;
  if (previewFirst_->isChecked()) {
    request.previewSheets = std::clamp(request.settings.sheets, 0, kMostPreviewSheets);
  }
  runPress(request);
}

void MainWindow::runPress(const PressRequest& request) {
  workbench_.generate(request);
  const std::int32_t problems = workbench_.problemCount();
  if (problems > 0 && request.settings.sheets > 0 &&
      SheetsRepeatProblems(problems, request.settings.perSheet) &&
      !WeakSetAccepted(request, problems, *this)) {
    setStatusMark(StatusMark::Idle);
    return;
  }
  // The press as it can be made again: its set's number in place of none.
  lastPress_ = request;
  lastPress_->seed = workbench_.setNumber();
  lastPress_->previewSheets = 0;
  sameSetAgain_->setEnabled(true);
  copyLink_->setEnabled(true);
  keep();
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
  freshenProposedPdfName();
  // With nothing to show, the run says why, as without a preview.
  const bool preview = request.previewSheets > 0 && workbench_.problemCount() > 0;
  const WindowRun run =
      preview && !previewAccepted(request)
          ? WindowRun{{PrintResult::Declined, 0, {}, {}, TargetTrouble::Declined}, false, {}}
          : printSheets(request, server);
  if (letDown && printerMadeHere) {
    printer_.reset();
  }
  // A run that stopped at a failed printer may have left its mark up;
  // nothing is printing any more.
  if (mark_ != StatusMark::Idle) {
    setStatusMark(StatusMark::Idle);
  }
  report(run, request);
}

bool MainWindow::pressNeedsServer() const {
  return !printer_ || !PrintsToFile(*printer_);
}

MainWindow::WindowRun MainWindow::printSheets(const PressRequest& request,
                                              const std::optional<ServerProbe>& server) {
  const RunTarget run = server && ServerLetsDown(*server)
                            ? PdfInsteadOfPrinter(ServerTroubleMessage(*server), PaperOf(printer()),
                                                  workbench_.glyphs(), *this)
                            : targets_(printer(), workbench_.glyphs(), *this);
  // Only a printer holds jobs, takes paper, and has a state to tell.
  PrinterJobs* jobs = run.target->printerJobs();
  const std::int32_t sheets = request.settings.sheets;
  if (jobs != nullptr && sheets > kAskAboveSheets &&
      !LargeRunConfirmed(sheets, QString::fromStdString(jobs->queueName()), *this)) {
    return {{PrintResult::Declined, 0, jobs->queueName(), {}, TargetTrouble::Declined}, false, {}};
  }
  RunProgress progress(this, request.settings.sheets);
  WindowRun result{workbench_.print(request, *run.target, &progress), run.toFile, {}};
  if (jobs == nullptr) {
    return result;
  }
  if (result.outcome.result == PrintResult::PrinterFailed &&
      result.outcome.trouble == TargetTrouble::QueueRefusing && result.outcome.sheetsPrinted == 0 &&
      result.outcome.keyPagesPrinted == 0) {
    // Nothing went out: the same sheets into a PDF, if the teacher wants.
    const RunTarget pdf = PdfInsteadOfPrinter(
        PrinterTroubleSentence(TargetTrouble::QueueRefusing,
                               QString::fromStdString(CleanedForWindow(jobs->queueName()))),
        PaperOf(printer()), workbench_.glyphs(), *this, PdfOffer::QueueRefusing);
    RunProgress again(this, request.settings.sheets);
    const PrintOutcome saved = workbench_.print(request, *pdf.target, &again);
    if (saved.result != PrintResult::Declined) {
      return {saved, true, {}};
    }
    // Declined: what the printer said still stands.
  }
  const PrintOutcome& outcome = result.outcome;
  if (outcome.result == PrintResult::Stopped) {
    result.news.withdrawal = jobs->withdrawHeldJobs();
  }
  if (outcome.result == PrintResult::PrinterFailed || outcome.notice != TargetNotice::None) {
    result.news.stateReasons = jobs->stateReasons();
  }
  return result;
}

bool MainWindow::previewAccepted(const PressRequest& request) {
  setStatusMark(StatusMark::Printing);
  // The preview draws the run's first sheets as the run will: a run reads
  // the set without changing it, so paper gets exactly the sheets shown.
  QPrinter& paper = printer();
  paper.setResolution(kSheetDotsPerInch);
  const PageSize page{paper.width(), paper.height()};
  PreviewDialog dialog(
      paper, PagesOfPreview(request, page), PagesOfRun(request, page), workbench_.setNumber(),
      [this, &request](QPrinter& onto) {
        PagesTarget target(onto, workbench_.glyphs());
        workbench_.preview(request, target);
      },
      this);
  const bool print = dialog.exec() == QDialog::Accepted;
  if (!print) {
    setStatusMark(StatusMark::Idle);
  }
  return print;
}

void MainWindow::report(const WindowRun& run, const PressRequest& request) {
  const PrintOutcome& outcome = run.outcome;
  const auto message = PressMessage(outcome, request, run.toFile, run.news);
  if (!message) {
    return;
  }
  if (message->closesByItself) {
    // News that needs no answer: shown beside the window's work, gone after
    // a while or at a click.
    auto* note = new QMessageBox(QMessageBox::Information, QStringLiteral("トリモア"),
                                 message->text, QMessageBox::Ok, this);
    note->setObjectName(QStringLiteral("PrintedNote"));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
    QTimer::singleShot(kNoteSeconds * 1000, note, &QWidget::close);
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
  const PrinterChoice before = ChoiceOf(chosen);
  PrinterSetupDialog dialog(before, this);
  if (dialog.exec() == QDialog::Accepted) {
    const PrinterChoice choice = dialog.choice();
    ApplyChoice(choice, chosen);
    pdfNameProposed_ =
        choice.toFile() && (choice.file == dialog.proposedFile() ||
                            (before.toFile() && choice.file == before.file && pdfNameProposed_));
    keep();
  }
}

void MainWindow::freshenProposedPdfName() {
  if (!pdfNameProposed_ || !printer_ || !PrintsToFile(*printer_)) {
    return;
  }
  const QString folder = QFileInfo(printer_->outputFileName()).absolutePath();
  printer_->setOutputFileName(QDir(folder).filePath(DefaultPdfName(now_())));
}

QString MainWindow::linkOfLastPress() const {
  if (!lastPress_) {
    return {};
  }
  return Phrase(kPageAddress) + QLatin1Char('?') +
         QString::fromStdString(RequestLinkQuery(*lastPress_));
}

void MainWindow::copyLink() {
  const QString link = linkOfLastPress();
  if (link.isEmpty()) {
    return;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard != nullptr) {
    clipboard->setText(link);
  }
  const bool copied = clipboard != nullptr && clipboard->text() == link;
  QMessageBox box(QMessageBox::Information, QStringLiteral("トリモア"),
                  Phrase(copied ? phrase::kLinkCopied : phrase::kLinkNotCopied), QMessageBox::Ok,
                  this);
  box.setObjectName(QStringLiteral("LinkCopied"));
  // The link itself, to be seen and selected where the clipboard failed.
  box.setInformativeText(link);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

void MainWindow::showSettings(const Settings& settings, bool previewFirst) {
  sheetCount_->setValue(settings.sheets);
  maxInteger_->setValue(settings.maxInteger);
  maxDenominator_->setValue(settings.maxDenominator);
  maxWhole_->setValue(settings.maxWhole);
  withAnswers_->setChecked(settings.answers);
  answerKey_->setChecked(settings.answerKey);
  addSubPlaces_->setItemIndex(settings.addSubPlaces);
  mulDivPlaces_->setItemIndex(settings.mulDivPlaces);
  addSubDigits_->setItemIndex(settings.addSubDigits);
  previewFirst_->setChecked(previewFirst);
}

void MainWindow::resetSettings() {
  showSettings(Settings{}, false);
  // The printer as at the first start: the system's default, made anew
  // when next needed.
  printer_.reset();
  keptPrinter_.reset();
  pdfNameProposed_ = false;
  kept_.forgetSettings();
  keep();
}

void MainWindow::restoreKept() {
  if (const auto board = kept_.board()) {
    showSettings(board->settings, board->previewFirst);
  }
  keptPrinter_ = kept_.printer();
  lastPress_ = kept_.lastPress();
  sameSetAgain_->setEnabled(lastPress_.has_value());
  copyLink_->setEnabled(lastPress_.has_value());
}

void MainWindow::keep() {
  for (SpinEdit* edit : {sheetCount_, maxInteger_, maxDenominator_, maxWhole_}) {
    edit->interpretText();
  }
  kept_.keepBoard({readSettings(), previewFirst_->isChecked()});
  if (printer_) {
    kept_.keepPrinter(ChoiceOf(*printer_));
  }
  if (lastPress_) {
    kept_.keepLastPress(*lastPress_);
  }
  if (kept_.write() || keepFailed_) {
    return;
  }
  // Said once: the window works on without it.
  keepFailed_ = true;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("トリモア"),
                  QStringLiteral("設定をファイルに保存できませんでした。いまの設定は、"
                                 "次にトリモアを開いたときには元にもどります。\n"
                                 "印刷はこのまま続けられます。"),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("SettingsNotKept"));
  box.setDetailedText(QDir::toNativeSeparators(kept_.fileName()));
  box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  keep();
  QWidget::closeEvent(event);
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
