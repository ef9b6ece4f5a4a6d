// The main window as a user meets it: what it shows at start, what each count
// button makes and prints, how typed settings are read, the status mark during
// a press, and the messages. Printing goes to a recording.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolTip>

#include <QClipboard>
#include <QSettings>

#include "GlyphIndex.h"
#include "GlyphTable.h"
#include "MainWindow.h"
#include "PagesTarget.h"
#include "PdfProbe.h"
#include "PhraseText.h"
#include "Phrases.h"
#include "PictureTile.h"
#include "PreviewDialog.h"
#include "PrinterSetupDialog.h"
#include "ProblemTable.h"
#include "RadioGroup.h"
#include "RequestLink.h"
#include "RunTargets.h"
#include "RunTorimoa.h"
#include "SpinEdit.h"
#include "WindowDriver.h"
#include "WindowLook.h"
#include "WindowRecording.h"

using namespace torimoa;
using namespace torimoa::test;

namespace {

// Labels for the three kinds and three groups of count-button rows; the countButton data stores
// them in int columns and casts them back before they reach CheckSet.
enum class Kind { Integer, Fraction, Decimal };
enum class Group { AddSub, MulDiv, Mixed };

// Exact RGB values, compared with palettes and with pixels read off screen grabs. MarkOnScreen
// counts only exact matches, so a shade one step off counts as none of these.
const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kGreen(0, 128, 0);

// What the rows 1 .. problemCount of the table hold; empty when they fit the
// kind and the group, otherwise the first misfit.
QString CheckSet(const ProblemStore& store, Kind kind, Group group) {
  // A zero or negative count fails at once. Otherwise a press that made nothing would pass every
  // later check without looking at a row.
  if (store.problemCount <= 0) {
    return QStringLiteral("no rows");
  }
  // The operator column (6) of every row is gathered first and judged against the group only after
  // all rows are seen, so each row may carry one operator while the set as a whole mixes them.
  std::set<std::int32_t> operators;
  bool properFraction = false;
  for (std::int32_t n = 1; n <= store.problemCount; ++n) {
    const ProblemRow& r = store.table.row(n);
    const QString where = QStringLiteral("row %1: ").arg(n);
    operators.insert(r[6]);
    // Decimal sets mark their blank with kDecimalBlankMarker, the other kinds with kBlankMarker;
    // using the wrong one would report every decimal row as having no blank.
    const std::int32_t marker = kind == Kind::Decimal ? kDecimalBlankMarker : kBlankMarker;
    // The two comparisons are equal when both columns 0 and 3 hold the marker or neither does, so
    // this one test catches both misfits. Example: r[0] is the marker and r[3] is 5, giving true
    // == false, which is false, so the row passes.
    if ((r[0] == marker) == (r[3] == marker)) {
      return where + QStringLiteral("not exactly one blank");
    }
    // Four terms start at columns 0, 3, 7 and 10, each three columns wide; at(0) is the term's
    // first column, at(1) and at(2) the two after it. The blank term is checked too, so its second
    // and third columns must also fit the kind.
    for (const int term : {0, 3, 7, 10}) {
      const auto at = [&](int offset) {
        return r[static_cast<std::size_t>(term) + static_cast<std::size_t>(offset)];
      };
      switch (kind) {
        case Kind::Integer:
          // An integer term needs 0 and 1 in its second and third columns; any other pair is
          // reported for this row.
          if (at(1) != 0 || at(2) != 1) {
            return where + QStringLiteral("integer term with a fraction part");
          }
          break;
        case Kind::Fraction:
          if (at(2) < 1) {
            return where + QStringLiteral("fraction term without a denominator");
          }
          // At least one term across the whole set needs a nonzero second column. A fraction set
          // made only of whole-number terms passes the per-term checks but fails after the loop.
          properFraction = properFraction || at(1) != 0;
          break;
        case Kind::Decimal:
          if (at(1) != 0 || at(2) != 0) {
            return where + QStringLiteral("decimal term with a fraction part");
          }
          break;
      }
    }
  }
  if (kind == Kind::Fraction && !properFraction) {
    return QStringLiteral("a fraction set without a single fraction");
  }
  // In this check, operator codes 11 and 12 count as addition/subtraction and 1 and 2 as
  // multiplication/division. Any other code makes `others` true and fails every group.
  const bool addSub = operators.contains(11) || operators.contains(12);
  const bool mulDiv = operators.contains(1) || operators.contains(2);
  const bool others = std::any_of(operators.begin(), operators.end(), [](std::int32_t op) {
    return op != 11 && op != 12 && op != 1 && op != 2;
  });
  // A mixed set needs both pairs present; the other groups need their own pair and none of the
  // other. Example: operators {11, 1} under Group::AddSub give addSub true and mulDiv true, so
  // fits is false.
  const bool fits = !others && (group == Group::AddSub   ? addSub && !mulDiv
                                : group == Group::MulDiv ? mulDiv && !addSub
                                                         : addSub && mulDiv);
  return fits ? QString() : QStringLiteral("operators do not fit the row");
}

// The circled problem numbers of the problem lines: the numbers drawn at
// full height, once per cell (the answers' numbers are drawn smaller).
std::multiset<int> CellNumbers(const std::vector<GlyphCall>& sheet) {
  // First pass: the greatest height among calls whose k lies above glyph::kEmpty and at most
  // glyph::Circled(glyph::kMaxCircled). An empty sheet leaves it at 0 and the second pass then
  // keeps nothing.
  int tallest = 0;
  for (const GlyphCall& call : sheet) {
    if (call.k > glyph::kEmpty && call.k <= glyph::Circled(glyph::kMaxCircled)) {
      tallest = std::max(tallest, call.bottom - call.top);
    }
  }
  // A multiset, so a number drawn twice at full height appears twice and fails countButton's
  // comparison with a set holding each of 1 .. count once.
  std::multiset<int> numbers;
  for (const GlyphCall& call : sheet) {
    if (call.k > glyph::kEmpty && call.k <= glyph::Circled(glyph::kMaxCircled) &&
        call.bottom - call.top == tallest) {
      // The stored number is the offset of k from glyph::kEmpty; countButton compares these
      // offsets with 1 .. count.
      numbers.insert(call.k - glyph::kEmpty);
    }
  }
  return numbers;
}

// The colour of the mark as the screen shows it now: navy when there is
// none. The corner is read above the first tile, which overlaps the bottom of
// the mark's rectangle.
QColor MarkOnScreen(QWidget& window) {
  // The grab covers x 10 .. 49 and y 10 .. 38 of the window: 10 + 29 stops one row short of
  // integersTile at y 39, and 10 + 40 stops short of the tiles and title at x 56. RGB32 makes
  // pixelColor return colours that compare exactly with the constants.
  const QImage shot = window.screen()
                          ->grabWindow(window.winId(), 10, 10, 40, 29)
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
  int yellow = 0;
  int aqua = 0;
  int navy = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      yellow += c == kYellow ? 1 : 0;
      aqua += c == kAqua ? 1 : 0;
      navy += c == kNavy ? 1 : 0;
    }
  }
  // More than 20 pixels of one mark colour and none of the other are needed. A frame caught
  // halfway, or holding both colours, falls through.
  if (yellow > 20 && aqua == 0) {
    return kYellow;
  }
  if (aqua > 20 && yellow == 0) {
    return kAqua;
  }
  // Navy only when all 40 × 29 = 1160 pixels are navy; any other mixture gives an invalid QColor,
  // which equals none of the expected colours.
  return navy == shot.width() * shot.height() ? kNavy : QColor();
}

}  // namespace

// The settings a teacher sets (not the count a press sets), for comparing.
QString Described(const Settings& s) {
  // A readable string rather than a field-by-field compare, so a failing QCOMPARE prints the
  // settings side by side. previewFirst is not among them; settingsSurviveARestart checks that box
  // on its own.
  return QStringLiteral(
             "sheets %1, max %2, digits %3, den %4, whole %5, answers %6, key %7, "
             "places %8/%9")
      .arg(s.sheets)
      .arg(s.maxInteger)
      .arg(s.addSubDigits)
      .arg(s.maxDenominator)
      .arg(s.maxWhole)
      .arg(s.answers)
      .arg(s.answerKey)
      .arg(s.addSubPlaces)
      .arg(s.mulDivPlaces);
}

// Two runs drew the same sheets, mark for mark.
bool SameSheets(const RecordingTarget& a, const RecordingTarget& b) {
  // A different number of sheets already means different runs; after that, each sheet's glyph
  // calls and lines must be equal in order.
  if (a.sheets.size() != b.sheets.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.sheets.size(); ++i) {
    if (a.sheets[i].glyphs != b.sheets[i].glyphs || a.sheets[i].lines != b.sheets[i].lines) {
      return false;
    }
  }
  return true;
}

// Each test slot gets a fresh, shown and active window_ from init() and loses it in cleanup().
// Tests that need a different print target build their own local MainWindow and Recording instead.
class TestMainWindow : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  // Cleared in init() and handed to each new window through RecordInto, so recording_.runs holds
  // the runs of the current test only, one entry per run sent out.
  Recording recording_;
  std::unique_ptr<MainWindow> window_;

  // Looks a control up by objectName among all of the window's descendants. A missing name ends
  // the whole test program through qFatal, so renaming a control stops every test rather than only
  // one.
  template <typename T>
  T& control(const char* name) {
    T* widget = window_->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      qFatal("no control %s", name);
    }
    return *widget;
  }

  // A left click on a named push button, which is how the tests press count buttons.
  void click(const char* name) { QTest::mouseClick(&control<QPushButton>(name), Qt::LeftButton); }

 private slots:
  // Runs once, before any window exists, so kept settings and the documents folder resolve inside
  // home_ for every test. home_ is a member, so the directory outlives every test slot.
  void initTestCase() {
    // Files a press saves land in this test's own home.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
  }

  // recording_ is emptied before the new window gets it, so runs from the previous test never
  // appear here.
  void init() {
    recording_ = {};
    // Every test starts as the first start does: nothing kept.
    QFile::remove(KeptSettings().fileName());
    // The kept file is removed before the window is built. The restart tests show that a window
    // reads kept settings when it starts, so doing this in the other order would bring back the
    // previous test's settings.
    window_ = std::make_unique<MainWindow>(RecordInto(recording_));
    window_->show();
    window_->activateWindow();
    // Keyboard and focus tests need an active window; if activation times out, this QVERIFY fails
    // the test that follows.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Destroys the window after each test. Tests that built their own MainWindow as a local have
  // already lost it when their scope ended.
  void cleanup() { window_.reset(); }

  // The same as init() but keeping recording_ and the kept settings file, so a window built here
  // reads what the previous window kept.
  void start() {
    window_ = std::make_unique<MainWindow>(RecordInto(recording_));
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Closed as a teacher closes it, and started again.
  void restart() {
    // close() comes before reset(), so the window takes the close path a user takes before it is
    // destroyed.
    window_->close();
    window_.reset();
    start();
  }

  // Runs first, while the process is as fresh as a program start.
  void startsWithDefaultsAnEmptyTableAndNoMark() {
    ProblemStore& store = window_->workbench().store();
    QCOMPARE(store.problemCount, 0);
    QCOMPARE(store.rowCount, 0);

    // What the user sees at start; the settings read back as the controls show them.
    QCOMPARE(control<SpinEdit>("sheetCount").text(), QStringLiteral("1"));
    QCOMPARE(control<SpinEdit>("maxInteger").text(), QStringLiteral("1000"));
    QCOMPARE(control<SpinEdit>("maxDenominator").text(), QStringLiteral("36"));
    QCOMPARE(control<SpinEdit>("maxWhole").text(), QStringLiteral("25"));
    QVERIFY(!control<QCheckBox>("withAnswers").isChecked());
    QVERIFY(!control<QCheckBox>("answerKey").isChecked());
    QVERIFY(control<RadioGroup>("addSubPlaces").item(1)->isChecked());
    QVERIFY(control<RadioGroup>("mulDivPlaces").item(0)->isChecked());
    QCOMPARE(control<RadioGroup>("addSubPlaces").item(1)->text(), QStringLiteral("小数第２位まで"));
    QCOMPARE(control<RadioGroup>("mulDivPlaces").item(0)->text(), QStringLiteral("小数第２位まで"));
    QCOMPARE(window_->statusMark(), StatusMark::Idle);
    QCOMPARE(MarkOnScreen(*window_), kNavy);
    // Both ends of the table are zero before any press: column 0 of row 1 and column 15 of row
    // kTableRows, the table's last row.
    QCOMPARE(store.table.row(1)[0], 0);
    QCOMPARE(store.table.row(kTableRows)[15], 0);
    QVERIFY(recording_.runs.empty());
  }

  void windowFontIsAJapaneseFamilyOfThisSystem() {
    // The chosen family must be installed, and every family listed before it in JapaneseFamilies
    // must be missing, so it is the first installed one. If the chosen family were not in the
    // list, indexOf gives -1, mid(0, -1) yields the whole list, and then every listed family must
    // be missing.
    const QString& family = look::JapaneseFamily();
    QVERIFY(QFontDatabase::hasFamily(family));
    const QStringList wanted = look::JapaneseFamilies();
    for (const QString& better : wanted.mid(0, wanted.indexOf(family))) {
      QVERIFY2(!QFontDatabase::hasFamily(better), qPrintable(better));
    }
  }

  // The caption names the program's true version and release day, in the
  // caption's own form, as `torimoa --version` prints them.
  void captionCarriesTheVersionThatVersionPrints() {
    // The program itself is run with --version. Its output must be exactly one line, `torimoa
    // <version> (<yyyy-mm-dd>)` and a newline; the two captures feed WindowCaption, so the caption
    // is built from what the program prints.
    const Outcome o = RunTorimoa({QStringLiteral("--version")});
    QCOMPARE(o.exitCode, 0);
    const auto said =
        QRegularExpression(QStringLiteral("^torimoa (\\S+) \\((\\d{4}-\\d{2}-\\d{2})\\)\n$"))
            .match(QString::fromUtf8(o.out));
    QVERIFY2(said.hasMatch(), o.out.constData());
    const QString version = said.captured(1);
    const QString date = said.captured(2);
    QCOMPARE(window_->windowTitle(), WindowCaption(version.toStdString(), date.toStdString()));
    // The start of the caption is also pinned independently of WindowCaption, so a change to
    // WindowCaption alone cannot make both checks pass.
    QVERIFY(window_->windowTitle().startsWith(QStringLiteral("トリモア　ver%1　").arg(version)));
  }

  void captionWritesTheDateAsTheCaptionDoes_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("caption");
    // The version passes through as given; the date's dashes become dots and leading zeros of
    // month and day go, as the second row shows with 02 and 05 becoming 2 and 5.
    QTest::newRow("two-digit month and day")
        << "1.0"
        << "2026-12-17" << QStringLiteral("トリモア　ver1.0　2026.12.17");
    QTest::newRow("leading zeros dropped")
        << "1.03"
        << "2013-02-05" << QStringLiteral("トリモア　ver1.03　2013.2.5");
    QTest::newRow("three-part version")
        << "2.1.4"
        << "2027-01-30" << QStringLiteral("トリモア　ver2.1.4　2027.1.30");
  }

  void captionWritesTheDateAsTheCaptionDoes() {
    QFETCH(QString, version);
    QFETCH(QString, date);
    QFETCH(QString, caption);
    QCOMPARE(WindowCaption(version.toStdString(), date.toStdString()), caption);
  }

  void windowFrame() {
    // The window has a fixed size; checkBoxesReadRightOnNavy also checks that it cannot be
    // maximised.
    QCOMPARE(window_->size(), QSize(917, 458));
    // The right-hand column's boxes share their edges, and end where
    // プリンタ設定 ends; no caption runs into its box.
    const QRect printerSetup = control<QPushButton>("printerSetup").geometry();
    // For each field of the right-hand column: its left edge matches sheetCount's, its right edge
    // matches printerSetup's, and its caption ends strictly left of the field, so no label
    // overlaps its box.
    for (const auto& [box, label] : {std::pair{"sheetCount", "sheetCountLabel"},
                                     {"maxInteger", "maxIntegerLabel"},
                                     {"maxDenominator", "maxDenominatorLabel"},
                                     {"maxWhole", "maxWholeLabel"}}) {
      const QRect field = control<SpinEdit>(box).geometry();
      QCOMPARE(field.left(), control<SpinEdit>("sheetCount").geometry().left());
      QCOMPARE(field.right(), printerSetup.right());
      QVERIFY2(control<QLabel>(label).geometry().right() < field.left(), box);
    }
    // Navy window background, the same kNavy that MarkOnScreen reads when no mark is shown.
    QCOMPARE(window_->palette().color(QPalette::Window), kNavy);
    QCOMPARE(window_->font().pixelSize(), 12);
    // The Japanese captions are drawn with a font that has their characters.
    const QFontMetrics metrics(control<QLabel>("maxDenominatorLabel").font());
    // QFontMetrics::inFont asks the label's own font, not a fallback, so a font without kana or
    // kanji fails on the first missing character, and that character is printed.
    for (const QChar c : QStringLiteral("トリモア作成枚数整設定最大分母小第位答えつきプンタ●")) {
      QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }
  }

  // 作成枚数 shows its largest value whole, as 最大整数 shows its own: the text
  // fits the edit's field beside the arrows.
  void largestSheetCountShowsWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("作成枚数") << "sheetCount" << 99999;
    QTest::newRow("最大整数") << "maxInteger" << 9999;
  }

  // The edit is set to its largest value first, so the widest text is the one measured.
  void largestSheetCountShowsWhole() {
    QFETCH(QString, name);
    QFETCH(int, value);
    const QByteArray objectName = name.toLatin1();
    auto& edit = control<SpinEdit>(objectName.constData());
    edit.setValue(value);
    // The option is built as a spin box with a frame and both arrows, so subControlRect returns
    // the edit field left beside the arrows, the width the text must fit in.
    QStyleOptionSpinBox option;
    option.initFrom(&edit);
    option.frame = edit.hasFrame();
    option.subControls =
        QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect field = edit.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                     QStyle::SC_SpinBoxEditField, &edit);
    const int text = QFontMetrics(edit.font()).horizontalAdvance(edit.text());
    // The line edit inside keeps a few pixels of margin on each side.
    QVERIFY2(text + 4 <= field.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(text).arg(field.width())));
  }

  void controlLooks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");  // an empty size: only the position binds
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    // One data row per control. The box is its top-left position (and its size when not empty),
    // pixels its font pixel size, colour the text colour of its palette role, and caption the text
    // it shows.
    const auto row = [](const char* name, QRect box, int pixels, QColor colour,
                        const QString& caption) {
      QTest::newRow(name) << QString::fromLatin1(name) << box << pixels << colour << caption;
    };
    row("titleLabel", {56, 8, 0, 0}, 19, kYellow, QStringLiteral("トリモア"));
    row("sheetCountLabel", {700, 19, 0, 0}, 19, kWhite, QStringLiteral("作 成 枚 数"));
    row("integerHeading", {700, 58, 0, 0}, 19, kYellow, QStringLiteral("整数設定"));
    row("maxIntegerLabel", {699, 83, 0, 0}, 19, kWhite, QStringLiteral("最 大 整 数"));
    row("fractionHeading", {701, 125, 0, 0}, 19, kYellow, QStringLiteral("分数設定"));
    row("maxDenominatorLabel", {699, 150, 0, 0}, 19, kWhite, QStringLiteral("分数最大分母"));
    row("maxWholeLabel", {698, 182, 0, 0}, 19, kWhite, QStringLiteral("分数最大整数"));
    row("decimalHeading", {339, 244, 0, 0}, 19, kYellow, QStringLiteral("小数設定"));
    // Spin boxes list the text they show at start: these are the defaults that
    // startsWithDefaultsAnEmptyTableAndNoMark also reads.
    row("sheetCount", {822, 18, 77, 26}, 16, kNavy, QStringLiteral("1"));
    row("maxInteger", {822, 83, 77, 26}, 16, kNavy, QStringLiteral("1000"));
    row("maxDenominator", {822, 150, 77, 26}, 16, kNavy, QStringLiteral("36"));
    row("maxWhole", {822, 182, 77, 26}, 16, kNavy, QStringLiteral("25"));
    row("withAnswers", {730, 284, 120, 17}, 19, kWhite, QStringLiteral("答えつき"));
    row("answerKey", {730, 375, 169, 17}, 19, kWhite, QStringLiteral("答えは別の紙に"));
    row("addSubPlaces", {339, 269, 301, 51}, 16, kWhite, QStringLiteral("小数加減"));
    row("mulDivPlaces", {339, 326, 301, 51}, 16, kWhite, QStringLiteral("小数乗除"));
    row("printerSetup", {749, 313, 150, 49}, 21, kNavy, QStringLiteral("プリンタ設定"));
    row("addSubDigits", {15, 392, 315, 51}, 16, kWhite, QStringLiteral("たし算・ひき算のけた"));
    row("resetSettings", {339, 403, 150, 34}, 16, kNavy, QStringLiteral("最初の設定にもどす"));
    row("copyLink", {497, 403, 244, 34}, 16, kNavy, QStringLiteral("このプリントのリンクをコピー"));
    row("sameSetAgain", {749, 403, 150, 34}, 16, kNavy, QStringLiteral("同じ問題でもう一度"));
    // A sample of the count buttons, spread over the integer, fraction and decimal rows.
    row("int-addsub-5", {208, 39, 33, 49}, 24, kGreen, QStringLiteral("5"));
    row("int-muldiv-30", {325, 95, 33, 49}, 24, kGreen, QStringLiteral("30"));
    row("int-mixed-20", {286, 151, 33, 49}, 24, kGreen, QStringLiteral("20"));
    row("frac-addsub-10", {607, 39, 33, 49}, 24, kGreen, QStringLiteral("10"));
    row("frac-mixed-20", {648, 151, 33, 49}, 24, kGreen, QStringLiteral("20"));
    row("dec-addsub-5", {207, 215, 33, 49}, 24, kGreen, QStringLiteral("5"));
    row("dec-muldiv-20", {285, 271, 33, 49}, 24, kGreen, QStringLiteral("20"));
    row("dec-mixed-10", {246, 327, 33, 49}, 24, kGreen, QStringLiteral("10"));
  }

  void controlLooks() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(int, pixels);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    // findChild plus QVERIFY rather than control<>(), so a missing name fails this data row alone
    // instead of ending the program.
    auto* widget = window_->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->pos(), box.topLeft());
    // A data row with an empty size binds only the position; the labels use this.
    if (!box.size().isEmpty()) {
      QCOMPARE(widget->size(), box.size());
    }
    QCOMPARE(widget->font().pixelSize(), pixels);
    // Every listed control uses a bold font.
    QVERIFY(widget->font().bold());
    // The first of the window's Japanese families that this system has.
    QCOMPARE(widget->font().families(), QStringList{look::JapaneseFamily()});
    // The palette role depends on the widget type: spin boxes use Text, push buttons ButtonText,
    // and everything else (labels, check boxes, groups) WindowText.
    const QPalette::ColorRole role = qobject_cast<QAbstractSpinBox*>(widget) ? QPalette::Text
                                     : qobject_cast<QPushButton*>(widget)    ? QPalette::ButtonText
                                                                             : QPalette::WindowText;
    // The colour it reads in when it can be used (a waiting button is grey).
    QCOMPARE(widget->palette().color(QPalette::Active, role), colour);
    QString text;
    // The casts run in this order, so check boxes and push buttons take the QAbstractButton
    // branch. A widget of none of these types leaves the text empty, and the compare with a
    // non-empty caption fails.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      text = group->title();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
      text = spin->text();
    }
    QCOMPARE(text, caption);
  }

  void fractionLimitsCarryTheirTooltip() {
    for (const char* name :
         {"maxDenominator", "maxWhole", "maxDenominatorLabel", "maxWholeLabel"}) {
      // Both fraction fields and their two labels carry a tip whose first line is "10~99";
      // typedSettingIsSettledByThePress shows those same bounds applied to typed values.
      QVERIFY(control<QWidget>(name).toolTip().startsWith(QStringLiteral("10~99\n")));
    }
  }

  void tilesShowPicturesAndOnlyOneIsEnabled_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // Exact geometry, size included, for all twelve tiles: three kind tiles on the left and nine
    // row tiles.
    QTest::newRow("integersTile") << "integersTile" << QRect(15, 39, 35, 161);
    QTest::newRow("fractionsTile") << "fractionsTile" << QRect(375, 39, 35, 162);
    QTest::newRow("decimalsTile") << "decimalsTile" << QRect(15, 215, 34, 160);
    QTest::newRow("intAddSubTile") << "intAddSubTile" << QRect(56, 39, 145, 49);
    QTest::newRow("fracAddSubTile") << "fracAddSubTile" << QRect(416, 39, 145, 49);
    QTest::newRow("decAddSubTile") << "decAddSubTile" << QRect(56, 216, 145, 49);
    QTest::newRow("intMulDivTile") << "intMulDivTile" << QRect(56, 95, 145, 49);
    QTest::newRow("fracMulDivTile") << "fracMulDivTile" << QRect(417, 95, 145, 49);
    QTest::newRow("decMulDivTile") << "decMulDivTile" << QRect(56, 272, 145, 49);
    QTest::newRow("intMixedTile") << "intMixedTile" << QRect(56, 151, 145, 49);
    QTest::newRow("fracMixedTile") << "fracMixedTile" << QRect(416, 151, 145, 49);
    QTest::newRow("decMixedTile") << "decMixedTile" << QRect(56, 328, 145, 49);
  }

  void tilesShowPicturesAndOnlyOneIsEnabled() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    auto* tile = window_->findChild<PictureTile*>(name);
    QVERIFY(tile != nullptr);
    QCOMPARE(tile->geometry(), box);
    QVERIFY(!tile->picture().isNull());
    // Of the twelve tiles, only fractionsTile is enabled.
    QCOMPARE(tile->isEnabled(), name == QStringLiteral("fractionsTile"));

    // A tile is a picture: an arrow over it, the same look while pressed,
    // and a click starts nothing.
    QCOMPARE(tile->cursor().shape(), Qt::ArrowCursor);
    // Grabs taken before and during a press must be equal pixel for pixel, so the tile has no
    // pressed look.
    const QImage before = tile->grab().toImage();
    QTest::mousePress(tile, Qt::LeftButton);
    const QImage pressed = tile->grab().toImage();
    QTest::mouseRelease(tile, Qt::LeftButton);
    QCOMPARE(pressed, before);
    // The catcher exists before the click, so any message shown during the click would be seen.
    // None may appear, no run is recorded, and the mark stays idle.
    const MessageCatcher messages;
    QTest::mouseClick(tile, Qt::LeftButton);
    QVERIFY(recording_.runs.empty());
    QCOMPARE(window_->statusMark(), StatusMark::Idle);
    QVERIFY(messages.texts().isEmpty());
  }

  // Each tile explains itself, enabled or not: which sheets its row (or, for
  // a kind tile, its three rows) makes, and that the number buttons to its
  // right print them.
  void tilesTellWhatTheirButtonsPrint_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::newRow("integers") << "integersTile" << QStringLiteral("整数の問題の3つの行");
    QTest::newRow("fractions") << "fractionsTile" << QStringLiteral("分数の問題の3つの行");
    QTest::newRow("decimals") << "decimalsTile" << QStringLiteral("小数の問題の3つの行");
    QTest::newRow("int +-") << "intAddSubTile" << QStringLiteral("整数のたし算とひき算：");
    QTest::newRow("frac x/") << "fracMulDivTile" << QStringLiteral("分数のかけ算とわり算：");
    QTest::newRow("dec mixed") << "decMixedTile" << QStringLiteral("小数の混合計算");
    QTest::newRow("int mixed") << "intMixedTile" << QStringLiteral("整数の混合計算");
  }

  void tilesTellWhatTheirButtonsPrint() {
    QFETCH(QString, name);
    QFETCH(QString, says);
    auto* tile = window_->findChild<PictureTile*>(name);
    QVERIFY(tile != nullptr);
    // The tip names the tile's own row or rows, and also says that the number buttons to its right
    // print.
    QVERIFY2(tile->toolTip().contains(says), qPrintable(tile->toolTip()));
    QVERIFY2(
        tile->toolTip().contains(QStringLiteral("右の数のボタン（1枚の問題数）を押すと印刷します")),
        qPrintable(tile->toolTip()));
    // The tip shows over a disabled tile too.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), tile->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tile, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tile->toolTip());
    QToolTip::hideText();
  }

  // Every tile of the window has its own tip.
  void everyTileHasATip() {
    QSet<QString> tips;
    for (const PictureTile* tile : window_->findChildren<PictureTile*>()) {
      QVERIFY2(!tile->toolTip().isEmpty(), qPrintable(tile->objectName()));
      tips.insert(tile->toolTip());
    }
    // Every tile's tip must be non-empty, and with the twelve tiles of
    // tilesShowPicturesAndOnlyOneIsEnabled, twelve distinct tips means no two tiles share one.
    QCOMPARE(tips.size(), 12);
  }

  void countButton_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    // The enums go into the table as ints; countButton casts them back before calling CheckSet.
    const auto row = [](const char* name, int count, Kind kind, Group group) {
      QTest::newRow(name) << QString::fromLatin1(name) << count << static_cast<int>(kind)
                          << static_cast<int>(group);
    };
    // Integer rows have 5, 10, 20 and 30; fraction and decimal rows stop at 20, giving 12 + 9 + 9
    // = 30 buttons.
    row("int-addsub-5", 5, Kind::Integer, Group::AddSub);
    row("int-addsub-10", 10, Kind::Integer, Group::AddSub);
    row("int-addsub-20", 20, Kind::Integer, Group::AddSub);
    row("int-addsub-30", 30, Kind::Integer, Group::AddSub);
    row("int-muldiv-5", 5, Kind::Integer, Group::MulDiv);
    row("int-muldiv-10", 10, Kind::Integer, Group::MulDiv);
    row("int-muldiv-20", 20, Kind::Integer, Group::MulDiv);
    row("int-muldiv-30", 30, Kind::Integer, Group::MulDiv);
    row("int-mixed-5", 5, Kind::Integer, Group::Mixed);
    row("int-mixed-10", 10, Kind::Integer, Group::Mixed);
    row("int-mixed-20", 20, Kind::Integer, Group::Mixed);
    row("int-mixed-30", 30, Kind::Integer, Group::Mixed);
    row("frac-addsub-5", 5, Kind::Fraction, Group::AddSub);
    row("frac-addsub-10", 10, Kind::Fraction, Group::AddSub);
    row("frac-addsub-20", 20, Kind::Fraction, Group::AddSub);
    row("frac-muldiv-5", 5, Kind::Fraction, Group::MulDiv);
    row("frac-muldiv-10", 10, Kind::Fraction, Group::MulDiv);
    row("frac-muldiv-20", 20, Kind::Fraction, Group::MulDiv);
    row("frac-mixed-5", 5, Kind::Fraction, Group::Mixed);
    row("frac-mixed-10", 10, Kind::Fraction, Group::Mixed);
    row("frac-mixed-20", 20, Kind::Fraction, Group::Mixed);
    row("dec-addsub-5", 5, Kind::Decimal, Group::AddSub);
    row("dec-addsub-10", 10, Kind::Decimal, Group::AddSub);
    row("dec-addsub-20", 20, Kind::Decimal, Group::AddSub);
    row("dec-muldiv-5", 5, Kind::Decimal, Group::MulDiv);
    row("dec-muldiv-10", 10, Kind::Decimal, Group::MulDiv);
    row("dec-muldiv-20", 20, Kind::Decimal, Group::MulDiv);
    row("dec-mixed-5", 5, Kind::Decimal, Group::Mixed);
    row("dec-mixed-10", 10, Kind::Decimal, Group::Mixed);
    row("dec-mixed-20", 20, Kind::Decimal, Group::Mixed);
  }

  void countButton() {
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(int, kind);
    QFETCH(int, group);
    const MessageCatcher messages;
    QTest::mouseClick(&control<QPushButton>(qPrintable(name)), Qt::LeftButton);

    // The button's count becomes the per-sheet setting read back from the window.
    QCOMPARE(window_->readSettings().perSheet, count);
    const QString misfit =
        CheckSet(window_->workbench().store(), static_cast<Kind>(kind), static_cast<Group>(group));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    // One sheet (the default), its cells numbered 1 .. count.
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    QCOMPARE(recording_.runs[0]->sheets.size(), std::size_t{1});
    std::multiset<int> expected;
    for (int n = 1; n <= count; ++n) {
      expected.insert(n);
    }
    // Every cell number 1 .. count must appear exactly once at full height. For int-addsub-5 the
    // expected multiset is {1, 2, 3, 4, 5}; a missing or doubled number fails.
    QVERIFY(CellNumbers(recording_.runs[0]->sheets[0].glyphs) == expected);
    QCOMPARE(window_->statusMark(), StatusMark::Idle);
    QVERIFY(messages.texts().isEmpty());
  }

  void typedSettingIsSettledByThePress_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("reads");
    // Each data row types a value, presses a button, and states the number the field reads
    // afterwards. The fraction fields are held to 10 .. 99 (5 becomes 10, 150 becomes 99, empty
    // becomes 10), and full-width digits read as ordinary ones.
    QTest::newRow("5 in maxDenominator reads 10") << "maxDenominator"
                                                  << "5"
                                                  << "frac-addsub-5" << 10;
    QTest::newRow("150 in maxDenominator reads 99") << "maxDenominator"
                                                    << "150"
                                                    << "frac-addsub-5" << 99;
    QTest::newRow("emptied maxDenominator reads 10") << "maxDenominator"
                                                     << ""
                                                     << "frac-addsub-5" << 10;
    QTest::newRow("5 in maxWhole reads 10") << "maxWhole"
                                            << "5"
                                            << "frac-addsub-10" << 10;
    QTest::newRow("-3 in maxWhole reads 10") << "maxWhole"
                                             << "-3"
                                             << "frac-addsub-10" << 10;
    QTest::newRow("full-width 15 in maxWhole") << "maxWhole"
                                               << "１５"
                                               << "frac-addsub-10" << 15;
    // sheetCount has no lower bound at 1: empty text and a lone minus read as 0, which leads to
    // the no-sheets message checked below.
    QTest::newRow("emptied sheetCount reads 0") << "sheetCount"
                                                << ""
                                                << "int-addsub-10" << 0;
    QTest::newRow("lone minus in sheetCount reads 0") << "sheetCount"
                                                      << "-"
                                                      << "int-addsub-10" << 0;
    // maxInteger keeps the full 32-bit range, but an eleven-digit value reads as 0.
    QTest::newRow("too many digits in maxInteger") << "maxInteger"
                                                   << "99999999999"
                                                   << "dec-addsub-5" << 0;
    QTest::newRow("largest 32-bit in maxInteger") << "maxInteger"
                                                  << "2147483647"
                                                  << "dec-addsub-5" << 2147483647;
    // Written as -2147483647 - 1 because 2147483648 does not fit in an int, so its negation cannot
    // be written as a single literal.
    QTest::newRow("negative in maxInteger") << "maxInteger"
                                            << "-2147483648"
                                            << "dec-addsub-5" << -2147483647 - 1;
  }

  void typedSettingIsSettledByThePress() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(int, reads);
    auto& spin = control<SpinEdit>(qPrintable(edit));
    // TypeInto leaves the focus in the edit, so the typed text is not yet settled; the press must
    // take the focus away, as the check after the click confirms.
    TypeInto(spin, typed);
    QVERIFY(spin.hasFocus());
    const MessageCatcher messages;
    QTest::mouseClick(&control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    QVERIFY(!spin.hasFocus());
    QCOMPARE(spin.reading(), reads);
    // The field's text is rewritten to the number it reads, so "１５" shows as "15" and an emptied
    // maxDenominator shows "10".
    QCOMPARE(spin.text(), QString::number(reads));
    // Nothing to say, but for a press with no sheet to print: why not.
    if (edit == QStringLiteral("sheetCount") && reads <= 0) {
      QCOMPARE(messages.texts(), QStringList{Phrase(NoSheetsMessage(reads))});
    } else {
      QVERIFY(messages.texts().isEmpty());
    }
  }

  void radioGroupsReadByItemIndex() {
    // Clicking an item selects it; the settings then hold the item's index, 0 for the first item
    // and 1 for the second.
    QTest::mouseClick(control<RadioGroup>("addSubPlaces").item(0), Qt::LeftButton);
    QTest::mouseClick(control<RadioGroup>("mulDivPlaces").item(1), Qt::LeftButton);
    QCOMPARE(window_->readSettings().addSubPlaces, 0);
    QCOMPARE(window_->readSettings().mulDivPlaces, 1);
    // Up to the first decimal place: every operand of an addition or
    // subtraction is a whole number of tenths (values are kept times 10,000).
    click("dec-addsub-5");
    const ProblemStore& store = window_->workbench().store();
    QVERIFY(store.problemCount > 0);
    for (std::int32_t n = 1; n <= store.problemCount; ++n) {
      const ProblemRow& r = store.table.row(n);
      for (const std::size_t value : {0U, 3U, 7U, 10U}) {
        // With values kept times 10,000, whole tenths are multiples of 1000. For example, 0.3 is
        // kept as 3000 and passes, while 0.25 is kept as 2500 and fails. The blank's marker is
        // exempt.
        QVERIFY2(r[value] == kDecimalBlankMarker || r[value] % 1000 == 0,
                 qPrintable(QStringLiteral("row %1").arg(n)));
      }
    }
  }

  void arrowsStopAtTheEnds_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reads");
    // One key press from each start value: the fraction fields stop at 99 and 10, maxInteger and
    // sheetCount stop at the 32-bit ends without wrapping, and sheetCount may go down from 1 to 0.
    QTest::newRow("maxDenominator up at 99") << "maxDenominator" << 99 << int(Qt::Key_Up) << 99;
    QTest::newRow("maxWhole down at 10") << "maxWhole" << 10 << int(Qt::Key_Down) << 10;
    QTest::newRow("maxDenominator up from 36") << "maxDenominator" << 36 << int(Qt::Key_Up) << 37;
    QTest::newRow("maxInteger up at the largest")
        << "maxInteger" << 2147483647 << int(Qt::Key_Up) << 2147483647;
    QTest::newRow("sheetCount down at the smallest")
        << "sheetCount" << -2147483647 - 1 << int(Qt::Key_Down) << -2147483647 - 1;
    QTest::newRow("sheetCount down from 1") << "sheetCount" << 1 << int(Qt::Key_Down) << 0;
  }

  void arrowsStopAtTheEnds() {
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, reads);
    auto& spin = control<SpinEdit>(qPrintable(edit));
    spin.setValue(start);
    // The key is delivered to the focused spin box, as a user's key press would be.
    spin.setFocus();
    QTest::keyClick(&spin, static_cast<Qt::Key>(key));
    QCOMPARE(spin.reading(), reads);
  }

  void fractionGeneratorSeesTheLimitNotTheTypedValue() {
    TypeInto(control<SpinEdit>("maxDenominator"), QStringLiteral("5"));
    // The set may be too small for 20 a sheet: the question is answered もどす.
    const MessageCatcher messages;
    click("frac-addsub-20");
    // maxDenominator was typed as 5 but reads 10 at the press, and the generator uses that 10: the
    // third column of each term (columns 2, 5, 9, 12) is at most 10 in every row.
    QCOMPARE(window_->readSettings().maxDenominator, 10);
    const ProblemStore& store = window_->workbench().store();
    QVERIFY(store.problemCount > 0);
    for (std::int32_t n = 1; n <= store.problemCount; ++n) {
      const ProblemRow& r = store.table.row(n);
      for (const std::size_t denominator : {2U, 5U, 9U, 12U}) {
        QVERIFY2(r[denominator] <= 10, qPrintable(QStringLiteral("row %1").arg(n)));
      }
    }
  }

  void emptiedLargestIntegerReadsZeroAndSaysSo() {
    TypeInto(control<SpinEdit>("maxInteger"), QString());
    const MessageCatcher messages;
    click("int-addsub-5");
    // An emptied maxInteger reads and shows 0, so the press has nothing to make.
    QCOMPARE(control<SpinEdit>("maxInteger").text(), QStringLiteral("0"));
    QCOMPARE(window_->readSettings().maxInteger, 0);
    // Nothing can be made under 0, so nothing is printed and the user is told
    // which setting to change.
    QCOMPARE(window_->workbench().store().problemCount, 0);
    // Runs may be recorded, but none may hold a sheet.
    for (const auto& run : recording_.runs) {
      QVERIFY(run->sheets.empty());
    }
    // Exactly one message, and it names the field in 「」 so the user knows which setting to change.
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts()[0].contains(QStringLiteral("「最 大 整 数」")));
    QCOMPARE(window_->statusMark(), StatusMark::Idle);
  }

  // A set with no more different problems than a sheet holds is asked
  // about before anything prints, exactly then; 印刷する prints the set
  // made, もどす nothing.
  void weakSetIsAskedBeforePrinting_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("maxInteger");
    QTest::addColumn<bool>("printAnyway");
    // 5 maxima × 4 counts × 2 answers give 40 data rows; small maxima make weak sets and large
    // ones make full sets.
    for (const int max : {4, 12, 20, 40, 1000}) {
      for (const char* count : {"5", "10", "20", "30"}) {
        for (const bool print : {false, true}) {
          QTest::addRow("int-muldiv-%s max %d %s", count, max, print ? "印刷する" : "もどす")
              << QStringLiteral("int-muldiv-%1").arg(QLatin1String(count)) << max << print;
        }
      }
    }
  }

  void weakSetIsAskedBeforePrinting() {
    QFETCH(QString, button);
    QFETCH(int, maxInteger);
    QFETCH(bool, printAnyway);
    // A fixed seed makes each data row make the same set on every run. Two sheets mean a printed
    // run can be told apart by its sheet count.
    window_->setSeed(7);
    control<SpinEdit>("sheetCount").setValue(2);
    control<SpinEdit>("maxInteger").setValue(maxInteger);
    QString asked;
    // Records the question and answers it with the button whose objectName matches the data row.
    // If no box appears, `asked` stays empty.
    const ModalAnswerer<QMessageBox> answer([&](QMessageBox& box) {
      asked = box.text();
      box.findChild<QPushButton*>(printAnyway ? QStringLiteral("printAnyway")
                                              : QStringLiteral("goBack"))
          ->click();
    });
    click(qPrintable(button));
    const std::int32_t problems = window_->workbench().problemCount();
    // The count comes from the button's name: section 2 of "int-muldiv-20", split at '-', is "20".
    const std::int32_t perSheet = button.section(QLatin1Char('-'), 2).toInt();
    // Asked exactly when 0 < problems ≤ perSheet. For example, 8 different problems are asked
    // about under int-muldiv-10 but not under int-muldiv-5, and a press that made none is not
    // asked about.
    const bool weak = problems > 0 && problems <= perSheet;
    QCOMPARE(!asked.isEmpty(), weak);
    if (weak) {
      QVERIFY2(asked.contains(QStringLiteral("%1つしか").arg(problems)), qPrintable(asked));
      QVERIFY2(asked.contains(QStringLiteral("1枚%1問").arg(perSheet)), qPrintable(asked));
    }
    // Printed means the first run holds both sheets; もどす on a weak set must leave no such run.
    const bool printed = !recording_.runs.empty() && recording_.runs[0]->sheets.size() == 2;
    QCOMPARE(printed, !weak || printAnyway);
  }

  // After a run to the printer a note says what went out, counted as the
  // preview and the progress count, and goes by itself.
  void aNoteSaysWhatWentOut() {
    control<SpinEdit>("sheetCount").setValue(3);
    control<QCheckBox>("answerKey").setChecked(true);
    click("int-addsub-20");
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    // Three sheets were asked for, so any sheets beyond three are key pages, and at least one is
    // required.
    const std::size_t keyPages = recording_.runs[0]->sheets.size() - 3;
    QVERIFY(keyPages >= 1);
    // The note is found by objectName while it is still up. Since it is not modal, the click
    // returned while it showed.
    auto* note = window_->findChild<QMessageBox*>(QStringLiteral("PrintedNote"));
    QVERIFY(note != nullptr);
    QCOMPARE(note->text(), Phrase(PrintedText(3, static_cast<std::int64_t>(keyPages))));
    QVERIFY(!note->isModal());
    // Waits up to ten seconds for the note to leave the window's children, so it has to close and
    // go by itself.
    QTRY_VERIFY_WITH_TIMEOUT(
        window_->findChild<QMessageBox*>(QStringLiteral("PrintedNote")) == nullptr, 10000);
  }

  void negativeSheetCountPrintsNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("integers") << "int-addsub-10";
    QTest::newRow("mixed integers") << "int-mixed-10";
    QTest::newRow("fractions") << "frac-muldiv-10";
    QTest::newRow("decimals") << "dec-mixed-10";
  }

  void negativeSheetCountPrintsNothing() {
    QFETCH(QString, button);
    TypeInto(control<SpinEdit>("sheetCount"), QStringLiteral("-2"));
    const MessageCatcher messages;
    click(qPrintable(button));
    // The sheet count keeps its typed -2 rather than being raised to 0 or 1.
    QCOMPARE(window_->readSettings().sheets, -2);
    for (const auto& run : recording_.runs) {
      QVERIFY(run->sheets.empty());
    }
    // Not in silence: what the number of sheets did.
    QCOMPARE(messages.texts(), QStringList{Phrase(NoSheetsMessage(-2))});
    QCOMPARE(window_->statusMark(), StatusMark::Idle);
  }

  void answersAndSheetsReachThePrintRun() {
    TypeInto(control<SpinEdit>("sheetCount"), QStringLiteral("3"));
    QTest::mouseClick(&control<QCheckBox>("withAnswers"), Qt::LeftButton);
    click("int-muldiv-20");
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    QCOMPARE(recording_.runs[0]->sheets.size(), std::size_t{3});
    for (const auto& recorded : recording_.runs[0]->sheets) {
      const std::vector<GlyphCall>& sheet = recorded.glyphs;
      // With answers every number 1 .. 20 is drawn twice: in its cell and, smaller,
      // in its answer slot.
      const auto circled = std::count_if(sheet.begin(), sheet.end(), [](const GlyphCall& c) {
        return c.k > glyph::kEmpty && c.k <= glyph::Circled(20);
      });
      // 20 cells + 20 answer numbers = 40 calls in the range up to Circled(20) on each of the
      // three sheets.
      QCOMPARE(circled, 40);
    }
  }

  // 答えは別の紙に, alone or with 答えつき: numbered sheets (with their band
  // only when 答えつき is ticked too), then the key's pages, in one run.
  void answerKeyReachesThePrintRun_data() {
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("key");
    QTest::newRow("key alone") << false << true;
    QTest::newRow("key and answers") << true << true;
    QTest::newRow("answers alone") << true << false;
  }

  void answerKeyReachesThePrintRun() {
    QFETCH(bool, answers);
    QFETCH(bool, key);
    TypeInto(control<SpinEdit>("sheetCount"), QStringLiteral("4"));
    if (answers) {
      QTest::mouseClick(&control<QCheckBox>("withAnswers"), Qt::LeftButton);
    }
    if (key) {
      QTest::mouseClick(&control<QCheckBox>("answerKey"), Qt::LeftButton);
    }
    // The two boxes are independent of each other.
    QCOMPARE(control<QCheckBox>("withAnswers").isChecked(), answers);
    // Each box keeps only its own click; ticking one never ticks or clears the other.
    QCOMPARE(control<QCheckBox>("answerKey").isChecked(), key);
    QCOMPARE(window_->readSettings().answerKey, key);
    click("frac-addsub-20");
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    const RecordingTarget& run = *recording_.runs[0];
    PressRequest asked;
    asked.row = RowId::FractionAddSub;
    asked.settings = {.sheets = 4, .perSheet = 20, .answerKey = key};
    // The same request the press makes, measured on the run's page, gives the number of key pages
    // the run should end with. For example, 4 sheets and 1 key page make 5 recorded sheets.
    const auto keyPages = static_cast<std::size_t>(PagesOfRun(asked, run.page()).keyPages);
    QCOMPARE(keyPages > 0, key);
    QCOMPARE(run.sheets.size(), 4 + keyPages);
    for (std::size_t i = 0; i < 4; ++i) {
      const std::vector<GlyphCall>& sheet = run.sheets[i].glyphs;
      const auto circled = std::count_if(sheet.begin(), sheet.end(), [](const GlyphCall& c) {
        return c.k > glyph::kEmpty && c.k <= glyph::Circled(20);
      });
      QCOMPARE(circled, answers ? 40 : 20);
      // The number mark follows the header: a box, then the sheet's number.
      QCOMPARE(sheet.at(3).k == glyph::kAnswerBox, key);
      if (key) {
        QCOMPARE(sheet.at(4).k, glyph::Digit(static_cast<int>(i) + 1));
      }
    }
    // Key pages carry no name label and exactly four answer boxes each, as many as this run has
    // sheets.
    for (std::size_t i = 4; i < run.sheets.size(); ++i) {
      const std::vector<GlyphCall>& page = run.sheets[i].glyphs;
      QCOMPARE(std::count_if(page.begin(), page.end(),
                             [](const GlyphCall& c) { return c.k == glyph::kNameLabel; }),
               0);
      QCOMPARE(std::count_if(page.begin(), page.end(),
                             [](const GlyphCall& c) { return c.k == glyph::kAnswerBox; }),
               4);
    }
  }

  // The preview shows the key's pages after the sheets, and says so.
  void previewShowsTheAnswerKey() {
    control<QCheckBox>("previewFirst").setChecked(true);
    control<QCheckBox>("answerKey").setChecked(true);
    control<SpinEdit>("sheetCount").setValue(3);
    int shown = -1;
    QString text;
    const ModalAnswerer<PreviewDialog> answer([&](PreviewDialog& dialog) {
      shown = dialog.pages()->pageCount();
      text = dialog.findChild<QLabel*>(QStringLiteral("previewText"))->text();
      dialog.accept();
    });
    click("int-mixed-30");
    // Three sheets and one key page make four preview pages, and the accepted preview prints those
    // four.
    QCOMPARE(shown, 4);
    QVERIFY2(text.contains(QStringLiteral("答えの紙")), qPrintable(text));
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    QCOMPARE(recording_.runs[0]->sheets.size(), std::size_t{4});
  }

  // What a teacher set is there at the next start, typed text too;
  // 「最初の設定にもどす」 brings back the first settings, then and at the
  // start after.
  void settingsSurviveARestart() {
    // maxInteger is typed, not set, so the text must survive the restart without a press settling
    // it.
    control<SpinEdit>("sheetCount").setValue(3);
    TypeInto(control<SpinEdit>("maxInteger"), QStringLiteral("5000"));
    control<SpinEdit>("maxDenominator").setValue(40);
    control<SpinEdit>("maxWhole").setValue(12);
    control<QCheckBox>("withAnswers").setChecked(true);
    control<QCheckBox>("answerKey").setChecked(true);
    control<QCheckBox>("previewFirst").setChecked(true);
    control<RadioGroup>("addSubPlaces").setItemIndex(0);
    control<RadioGroup>("mulDivPlaces").setItemIndex(1);
    control<RadioGroup>("addSubDigits").setItemIndex(2);
    restart();
    Settings set;
    set.sheets = 3;
    set.maxInteger = 5000;
    set.maxDenominator = 40;
    set.maxWhole = 12;
    set.answers = true;
    set.answerKey = true;
    set.addSubPlaces = 0;
    set.mulDivPlaces = 1;
    set.addSubDigits = 2;
    QCOMPARE(Described(window_->readSettings()), Described(set));
    QVERIFY(control<QCheckBox>("previewFirst").isChecked());

    // First pass: the reset button brings back the defaults and clears previewFirst. Second pass:
    // a restart after the reset still shows the defaults, so the reset was kept too.
    for (int start = 0; start < 2; ++start) {
      if (start == 0) {
        click("resetSettings");
      } else {
        restart();
      }
      QCOMPARE(Described(window_->readSettings()), Described(Settings{}));
      QVERIFY(!control<QCheckBox>("previewFirst").isChecked());
    }
  }

  // The printer setup's choice comes back too: a PDF in the same folder
  // under a new name, the paper, 横, the copies; a kept file that is not the
  // window's own is no choice at all.
  void printerChoiceSurvivesARestart() {
    const QString folder = home_.filePath(QStringLiteral("プリント"));
    QVERIFY(QDir().mkpath(folder));
    PrinterChoice pdf;
    pdf.file = QDir(folder).filePath(QStringLiteral("先週.pdf"));
    pdf.paper = QPageSize(QPageSize::JisB5);
    pdf.orientation = QPageLayout::Landscape;
    pdf.copies = 3;
    ApplyChoice(pdf, window_->printer());
    restart();
    const PrinterChoice back = ChoiceOf(window_->printer());
    QVERIFY(back.toFile());
    // The PDF keeps its folder but not its name: it comes back as a new name starting with トリモア-,
    // while paper, orientation and copies come back as chosen.
    QCOMPARE(QFileInfo(back.file).absolutePath(), folder);
    QVERIFY2(QFileInfo(back.file).fileName().startsWith(QStringLiteral("トリモア-")),
             qPrintable(back.file));
    QCOMPARE(back.paper.id(), QPageSize::JisB5);
    QCOMPARE(back.orientation, QPageLayout::Landscape);
    QCOMPARE(back.copies, 3);

    // The window is destroyed before the file is edited, so the edited file is what the next start
    // reads.
    window_.reset();
    QSettings file(KeptSettings().fileName(), QSettings::IniFormat);
    // Both values are written by hand into the kept file; after the start the printer does not
    // print to a file and the sheet count is the default.
    file.setValue(QStringLiteral("printer/paperWidthPoints"), 999999);
    file.setValue(QStringLiteral("settings/request"), QStringLiteral("{\"row\": 7}"));
    file.sync();
    start();
    QVERIFY(!PrintsToFile(window_->printer()));
    QCOMPARE(window_->readSettings().sheets, Settings{}.sheets);
  }

  // A kept printer that has gone: the default printer, and a note that
  // names the one that has gone.
  void aPrinterThatHasGoneFallsBackWithANote() {
    window_.reset();
    {
      KeptSettings kept;
      PrinterChoice gone;
      // The name carries U+202E, a bidirectional control character. The note must show the name
      // with that character removed, as 「Office-2Fevil」.
      gone.printer = QStringLiteral("Office-2F\u202Eevil");
      kept.keepPrinter(gone);
      QVERIFY(kept.write());
    }
    start();
    const MessageCatcher catcher;
    QVERIFY(window_->printer().printerName() != QStringLiteral("Office-2F\u202Eevil"));
    // Exactly one note, and the window's printer is some other printer than the kept one.
    QCOMPARE(catcher.texts().size(), 1);
    QVERIFY2(catcher.texts()[0].contains(QStringLiteral("「Office-2Fevil」")),
             qPrintable(catcher.texts()[0]));
  }

  // A PDF name the program proposed is made anew for every press, of its
  // minute and in its folder; a name the teacher gave stays.
  void aProposedPdfNameIsNewForEveryPress() {
    const QString folder = home_.filePath(QStringLiteral("names"));
    QVERIFY(QDir().mkpath(folder));
    window_.reset();
    {
      KeptSettings kept;
      PrinterChoice pdf;
      pdf.file = QDir(folder).filePath(QStringLiteral("x.pdf"));
      kept.keepPrinter(pdf);
      QVERIFY(kept.write());
    }
    // The clock is fixed and then moved forward 60 s and 46 min, so the three presses fall on
    // minutes 1015, 1016 and 1102 (10:16 + 46 min = 11:02). Each press proposes a name from its
    // own minute in the kept folder.
    QDateTime clock(QDate(2026, 12, 17), QTime(10, 15));
    start();
    window_->setClock([&clock] { return clock; });
    for (const char* minute : {"1015", "1016", "1102"}) {
      if (QLatin1String(minute) == QLatin1String("1016")) {
        clock = clock.addSecs(60);
      } else if (QLatin1String(minute) == QLatin1String("1102")) {
        clock = clock.addSecs(46 * 60);
      }
      click("int-addsub-5");
      QCOMPARE(window_->printer().outputFileName(),
               QDir(folder).filePath(QStringLiteral("トリモア-20261217-%1.pdf").arg(minute)));
    }

    // A printer made afresh, given a name as the printer setup gives one.
    click("resetSettings");
    PrinterChoice given;
    given.file = QDir(folder).filePath(QStringLiteral("2年1組.pdf"));
    ApplyChoice(given, window_->printer());
    window_->setClock([&clock] { return clock.addDays(1); });
    click("int-addsub-5");
    QCOMPARE(window_->printer().outputFileName(), given.file);
  }

  // 「同じ問題でもう一度」 prints the last press's sheets again, whatever the
  // fields hold now, also after a restart; its link names the same press.
  void theSameSetAgainAlsoAfterARestart() {
    // Both buttons stay disabled until a first press exists to repeat or link.
    QVERIFY(!control<QPushButton>("sameSetAgain").isEnabled());
    QVERIFY(!control<QPushButton>("copyLink").isEnabled());
    control<SpinEdit>("sheetCount").setValue(2);
    control<RadioGroup>("addSubDigits").setItemIndex(1);
    TypeInto(control<SpinEdit>("maxInteger"), QStringLiteral("1500"));
    click("int-addsub-20");
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    const std::optional<PressRequest> press = window_->lastPress();
    // The remembered press carries a seed and the settings as they were at the press.
    QVERIFY(press && press->seed);
    QCOMPARE(press->settings.addSubDigits, 1);
    // The fields change before the repeat, yet the repeat draws the first run's sheets exactly.
    control<SpinEdit>("sheetCount").setValue(5);
    control<RadioGroup>("addSubDigits").setItemIndex(0);
    click("sameSetAgain");
    QCOMPARE(recording_.runs.size(), std::size_t{2});
    QVERIFY(SameSheets(*recording_.runs[1], *recording_.runs[0]));

    const QString link = window_->linkOfLastPress();
    // The page's address, with the press as its query.
    const QUrl url(link);
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.query(), QString::fromStdString(RequestLinkQuery(*press)));
    QVERIFY2(link.endsWith(QStringLiteral("&seed=%1").arg(*press->seed)), qPrintable(link));
    const LinkReading read = ReadRequestLink(link.toStdString());
    QVERIFY(read.troubles.empty());
    QCOMPARE(RequestLinkQuery(read.request), RequestLinkQuery(*press));

    // The last press survives a restart: the button is enabled, and it prints the first run's
    // sheets again.
    restart();
    QVERIFY(control<QPushButton>("sameSetAgain").isEnabled());
    click("sameSetAgain");
    QCOMPARE(recording_.runs.size(), std::size_t{3});
    QVERIFY(SameSheets(*recording_.runs[2], *recording_.runs[0]));
    // A press without a seed made another set.
    click("int-addsub-20");
    QVERIFY(!SameSheets(*recording_.runs[3], *recording_.runs[0]));
  }

  void theLinkIsCopiedAndShown() {
    click("frac-addsub-10");
    const MessageCatcher catcher;
    click("copyLink");
    // QTRY_COMPARE waits for the message, which may come after the click returns.
    QTRY_COMPARE(catcher.texts().size(), 1);
    const QString link = window_->linkOfLastPress();
    // Where the clipboard did not take the link, the other phrase is expected, so the test passes
    // on systems without a usable clipboard.
    if (QGuiApplication::clipboard()->text() == link) {
      QCOMPARE(catcher.texts()[0], Phrase(phrase::kLinkCopied));
    } else {
      QCOMPARE(catcher.texts()[0], Phrase(phrase::kLinkNotCopied));
    }
  }

  // The preview names the set, as --seed takes it.
  void previewShowsTheSetNumber() {
    control<QCheckBox>("previewFirst").setChecked(true);
    QString number;
    const ModalAnswerer<PreviewDialog> answer([&](PreviewDialog& dialog) {
      number = dialog.findChild<QLabel*>(QStringLiteral("setNumber"))->text();
      dialog.reject();
    });
    click("frac-mixed-20");
    QVERIFY(window_->lastPress());
    // The label shows the seed of the press just made, after the fixed words 問題の番号.
    QCOMPARE(number, QStringLiteral("問題の番号 %1").arg(*window_->lastPress()->seed));
  }

  // What the window says when the printer fails: what went wrong in the
  // user's words, how many sheets went out, and what to do; the print
  // system's reason in the message's details, never in the sentence.
  void printerFailureSaysWhatAndHowManySheetsWent_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("trouble");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("sent");
    using Step = RecordingTarget::Step;
    // Each data row gives the step and sheet at which the target fails, the kind of trouble, the
    // wording expected at the head, and the sheet count sent. With 4 sheets, failing at the end of
    // sheet 3 leaves 2 sent and 2 not; failing at the start of sheet 2 leaves 1 sent and 3 not.
    QTest::newRow("refused before the first sheet")
        << int(Step::Prepare) << 1 << int(TargetTrouble::QueueRefusing)
        << QStringLiteral("プリンタ「Office-2F」は、いま印刷を受け付けていません")
        << QStringLiteral("1枚も印刷していません");
    QTest::newRow("too many jobs at the third sheet")
        << int(Step::EndSheet) << 3 << int(TargetTrouble::TooManyJobs)
        << QStringLiteral("印刷を待っているプリントが多すぎて")
        << QStringLiteral("2枚は印刷に回しましたが、残りの2枚は印刷していません");
    QTest::newRow("out of paper at the second sheet")
        << int(Step::BeginSheet) << 2 << int(TargetTrouble::Other)
        << QStringLiteral("プリンタ「Office-2F」で印刷できませんでした")
        << QStringLiteral("1枚は印刷に回しましたが、残りの3枚は印刷していません");
    QTest::newRow("server gone") << int(Step::Prepare) << 1 << int(TargetTrouble::NoPrintService)
                                 << QStringLiteral("印刷サーバー")
                                 << QStringLiteral("1枚も印刷していません");
  }

  void printerFailureSaysWhatAndHowManySheetsWent() {
    QFETCH(int, step);
    QFETCH(int, sheet);
    QFETCH(int, trouble);
    QFETCH(QString, head);
    QFETCH(QString, sent);
    Recording recording;
    // A window of its own, because the target must be set up to fail before the press; the factory
    // gives each run a named target that fails at the chosen point.
    MainWindow window(RecordInto(recording, [&](RecordingTarget& target) {
      target = RecordingTarget({4800, 6800}, "Office-2F");
      target.failAt(static_cast<RecordingTarget::Step>(step), sheet, "the server's own words",
                    static_cast<TargetTrouble>(trouble));
    }));
    window.show();
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(4);
    const MessageCatcher messages;
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-addsub-20")),
                      Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    const QString& text = messages.texts()[0];
    QVERIFY2(text.contains(head), qPrintable(text));
    // The English reason given to the target must stay out of the message's text and appear as the
    // first detail.
    QVERIFY2(!text.contains(QStringLiteral("server")), qPrintable(text));
    QCOMPARE(messages.details().at(0), QStringLiteral("the server's own words"));
    QVERIFY2(text.contains(sent), qPrintable(text));
    // Every failure ends by asking the user to press again, and the mark returns to idle.
    QVERIFY2(text.contains(QStringLiteral("もう一度押してください")), qPrintable(text));
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // With the answer key, the message also says what became of the key.
  void printerFailureWithTheKeySaysWhatWent_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("sent");
    // With 4 sheets and the key, page 3 fails among the sheets, so the key is not printed either.
    // Page 5 is the key's first page: all 4 sheets went out, and 0 of its 1 page.
    QTest::newRow("among the sheets")
        << 3
        << QStringLiteral(
               "2枚は印刷に回しましたが、残りの2枚は印刷していません。"
               "答えの紙も印刷していません。");
    QTest::newRow("at the key's page")
        << 5
        << QStringLiteral(
               "プリントは4枚すべて印刷に回しましたが、答えの紙は1枚のうち0枚しか"
               "印刷に回していません。");
  }

  void printerFailureWithTheKeySaysWhatWent() {
    QFETCH(int, page);
    QFETCH(QString, sent);
    Recording recording;
    MainWindow window(RecordInto(recording, [&](RecordingTarget& target) {
      target = RecordingTarget({4800, 6800}, "Office-2F");
      target.failAt(RecordingTarget::Step::EndSheet, page, "out of paper");
    }));
    window.show();
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(4);
    window.findChild<QCheckBox*>(QStringLiteral("answerKey"))->setChecked(true);
    const MessageCatcher messages;
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-addsub-20")),
                      Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts()[0].contains(sent), qPrintable(messages.texts()[0]));
  }

  // A queue that holds the jobs: the sheets went out, and the user learns
  // that they wait for the printer to be resumed. Not a failure.
  void stoppedQueueIsANoticeNotAFailure() {
    Recording recording;
    MainWindow window(RecordInto(recording, [](RecordingTarget& target) {
      target = RecordingTarget({4800, 6800}, "Office-2F");
      target.setNotice(TargetNotice::QueueStopped);
    }));
    window.show();
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(2);
    QString icon;
    // The answerer stores "warning" instead of the text for a warning box, so the text checks
    // below also fail if the notice is shown as a warning.
    const ModalAnswerer<QMessageBox> answer([&icon](QMessageBox& box) {
      icon = box.icon() == QMessageBox::Warning ? QStringLiteral("warning") : box.text();
      box.accept();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-addsub-20")),
                      Qt::LeftButton);
    // Both sheets are recorded as sent despite the stopped queue.
    QCOMPARE(recording.runs.at(0)->sheets.size(), std::size_t{2});
    QVERIFY2(icon.contains(QStringLiteral("2枚を印刷に回しました")), qPrintable(icon));
    QVERIFY2(icon.contains(QStringLiteral("一時停止")), qPrintable(icon));
  }

  // No print service in reach (this test's CUPS_SERVER leads nowhere): a
  // press offers to save the sheets as one PDF in the documents folder.
  void withoutAPrinterAPressSavesAPdf_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("cancelled") << false;
  }

  void withoutAPrinterAPressSavesAPdf() {
    QFETCH(bool, save);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(home_.path()));
    // The documents folder is removed, so the later check that it exists shows the press created
    // it.
    QDir(documents).removeRecursively();  // the press makes it
    const QString file = home_.filePath(QStringLiteral("sheets.pdf"));
    QFile::remove(file);

    // Built without a recording factory, so the press goes through the window's own print path.
    MainWindow window;
    window.show();
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(3);
    QString title;
    QString proposed;
    // Records the dialog's title and the proposed file, then either types the target path and
    // accepts or rejects.
    const ModalAnswerer<QFileDialog> answer([&](QFileDialog& dialog) {
      title = dialog.windowTitle();
      proposed = dialog.selectedFiles().value(0);
      QDialog& asked = dialog;  // accept() is protected in QFileDialog
      if (save) {
        // Typed into the name field, as a user does: selectFile() would
        // wait for the folder's listing before it takes the name.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(file);
        asked.accept();
      } else {
        asked.reject();
      }
    });
    // First what is wrong and the offer of a PDF, then where it went.
    QString offered;
    QString saidWhere;
    // The offer box is recognised by objectName and answered with its PDFに保存 button; any other box
    // is the one saying where the PDF went, and it must have two buttons.
    const ModalAnswerer<QMessageBox> told([&](QMessageBox& box) {
      if (box.objectName() == QStringLiteral("PdfInsteadBox")) {
        offered = box.text();
        for (QAbstractButton* button : box.buttons()) {
          if (button->text() == QStringLiteral("PDFに保存")) {
            button->click();
          }
        }
        return;
      }
      saidWhere = box.text();
      QCOMPARE(box.buttons().size(), 2);  // OK, and one that opens the folder
      box.accept();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-muldiv-5")),
                      Qt::LeftButton);

    QVERIFY2(offered.startsWith(QString::fromUtf16(kNoPrinterHere)), qPrintable(offered));
    QCOMPARE(title, QStringLiteral("PDFに保存"));
    // The proposed name lies in the documents folder and has the form トリモア-<8 digits>-<4
    // digits>.pdf.
    QCOMPARE(QFileInfo(proposed).absolutePath(), documents);
    QVERIFY2(QRegularExpression(QStringLiteral("^トリモア-\\d{8}-\\d{4}\\.pdf$"))
                 .match(QFileInfo(proposed).fileName())
                 .hasMatch(),
             qPrintable(proposed));
    QVERIFY(QDir(documents).exists());
    QCOMPARE(window.statusMark(), StatusMark::Idle);
    // On cancel no file exists, and only the offer was shown.
    if (!save) {
      QVERIFY(!QFile::exists(file));
      QCOMPARE(told.answered(), 1);  // the offer alone
      return;
    }
    // One PDF page per sheet: three sheets give three pages.
    QCOMPARE(ReadPdfInfo(file).pages, 3);
    QVERIFY2(saidWhere.contains(QDir::toNativeSeparators(file)), qPrintable(saidWhere));
  }

  // Ticked, a press shows the sheets before any paper is used; printing from
  // the preview gives the very sheets a press without it gives.
  // What the preview shows is what goes to paper, page for page: the
  // preview's pages and the printed ones, both drawn onto a PDF by the same
  // painter canvas, render to the same pixels.
  void previewPagesAreThePrintedPages() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each call makes an A4 PDF printer in the temporary folder at kSheetDotsPerInch, so both PDFs
    // are drawn at the same size and resolution.
    const auto pdfPrinter = [&dir](const QString& name) {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(dir.filePath(name + QStringLiteral(".pdf")));
      printer->setPageSize(QPageSize(QPageSize::A4));
      printer->setResolution(kSheetDotsPerInch);
      return printer;
    };
    const auto printed = pdfPrinter(QStringLiteral("printed"));
    // The factory ignores the printer it is given and always draws into `printed`, so the run's
    // pages land in printed.pdf.
    MainWindow window([&printed](QPrinter& /*printer*/, const GlyphTable& glyphs,
                                 QWidget& /*window*/) -> RunTarget {
      return {std::make_shared<PagesTarget>(*printed, glyphs), false};
    });
    window.show();
    window.findChild<QCheckBox*>(QStringLiteral("previewFirst"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("withAnswers"))->setChecked(true);
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(3);
    // A set of a few problems, so that the run reshuffles it several times:
    // the printed sheets match only if printing starts where the preview did.
    window.findChild<SpinEdit*>(QStringLiteral("maxInteger"))->setValue(12);
    const auto preview = pdfPrinter(QStringLiteral("preview"));
    const ModalAnswerer<PreviewDialog> answer([&preview](PreviewDialog& dialog) {
      // The preview's own paint request is sent to the second PDF before the dialog is accepted,
      // so preview.pdf holds exactly what the preview draws.
      emit dialog.pages()->paintRequested(preview.get());
      dialog.accept();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-muldiv-10")),
                      Qt::LeftButton);
    QCOMPARE(answer.answered(), 1);
    QVERIFY(window.workbench().store().problemCount < 3 * 10);
    const auto pages = [&dir](const QString& name) {
      const QString stem = dir.filePath(name);
      // pdftoppm renders each PDF at 40 dpi into stem-1.png .. stem-3.png. Only these three pages
      // are read; a page that did not render gives a null image and fails the check below.
      QProcess::execute(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                         stem + QStringLiteral(".pdf"), stem});
      std::vector<QImage> images;
      for (int page = 1; page <= 3; ++page) {
        images.emplace_back(stem + QStringLiteral("-%1.png").arg(page));
      }
      return images;
    };
    const std::vector<QImage> shown = pages(QStringLiteral("preview"));
    const std::vector<QImage> onPaper = pages(QStringLiteral("printed"));
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QVERIFY2(!shown[i].isNull() && !onPaper[i].isNull(), qPrintable(QString::number(i + 1)));
      // Each preview page must carry some ink, so two blank pages cannot match.
      QVERIFY(InkIn(shown[i], shown[i].rect()) > 0);
      QVERIFY2(shown[i] == onPaper[i], qPrintable(QStringLiteral("page %1").arg(i + 1)));
    }
  }

  void previewShowsTheSheetsThatPrint_data() {
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("pages");
    QTest::newRow("closed") << 3 << false << 3;
    QTest::newRow("printed") << 3 << true << 3;
    // 1000 sheets are asked for but the preview holds 20 pages, while its text still names 1000.
    QTest::newRow("1,000 sheets show the first 20") << 1000 << false << 20;
  }

  void previewShowsTheSheetsThatPrint() {
    QFETCH(int, sheets);
    QFETCH(bool, print);
    QFETCH(int, pages);
    control<QCheckBox>("previewFirst").setChecked(true);
    control<QCheckBox>("withAnswers").setChecked(true);
    control<SpinEdit>("sheetCount").setValue(sheets);
    // A fixed seed, so the second press, without a preview, makes the same set as the first; the
    // seed is cleared on both paths before the test ends.
    window_->setSeed(42);
    int shown = -1;
    QString text;
    StatusMark markWhileOpen = StatusMark::Idle;
    const ModalAnswerer<PreviewDialog> answer([&](PreviewDialog& dialog) {
      shown = dialog.pages()->pageCount();
      text = dialog.findChild<QLabel*>(QStringLiteral("previewText"))->text();
      // While the preview is open the mark already shows printing; after it closes, the mark is
      // idle again, printed or not.
      markWhileOpen = window_->statusMark();
      print ? dialog.accept() : dialog.reject();
    });
    click("int-muldiv-10");
    QCOMPARE(shown, pages);
    QVERIFY2(text.contains(QStringLiteral("%1枚").arg(sheets)), qPrintable(text));
    QCOMPARE(markWhileOpen, StatusMark::Printing);
    QCOMPARE(window_->statusMark(), StatusMark::Idle);
    if (!print) {
      QVERIFY(recording_.runs.empty());
      window_->setSeed(std::nullopt);
      return;
    }
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    QCOMPARE(recording_.runs[0]->sheets.size(), static_cast<std::size_t>(sheets));
    control<QCheckBox>("previewFirst").setChecked(false);
    click("int-muldiv-10");
    window_->setSeed(std::nullopt);
    QCOMPARE(recording_.runs.size(), std::size_t{2});
    // Sheet for sheet, the run printed from the preview equals the run printed without one, glyphs
    // and lines alike.
    for (int i = 0; i < sheets; ++i) {
      QCOMPARE(recording_.runs[0]->sheets[i].glyphs, recording_.runs[1]->sheets[i].glyphs);
      QCOMPARE(recording_.runs[0]->sheets[i].lines, recording_.runs[1]->sheets[i].lines);
    }
  }

  // A long run shows "印刷中" with its progress, and キャンセル stops it
  // between sheets; the message says in one thought how many went out and
  // how many never will.
  void longRunShowsProgressAndCanBeStopped() {
    Recording recording;
    MainWindow window(RecordInto(recording, [](RecordingTarget& target) {
      // Each finished sheet sleeps 60 ms, so 100 sheets take about six seconds, long enough for
      // the progress dialog to show and be cancelled with Escape.
      target.onSheetDone = [](std::int64_t) { QThread::msleep(60); };
    }));
    window.show();
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(100);
    QString title;
    QString label;
    const ModalAnswerer<QProgressDialog> cancel([&](QProgressDialog& dialog) {
      title = dialog.windowTitle();
      label = dialog.labelText();
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    const MessageCatcher messages;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-addsub-10")),
                      Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("印刷中"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ / 100 枚$")).match(label).hasMatch(),
             qPrintable(label));
    const std::size_t sent = recording.runs.at(0)->sheets.size();
    // Cancelling stops partway: some sheets were sent, not all, and no sheet was left open.
    QVERIFY(sent > 0 && sent < 100);
    QVERIFY(!recording.runs[0]->sheetOpen);
    QCOMPARE(messages.texts().size(), 1);
    // The counts add up to 100. For example, 17 sent means 83 cancelled.
    QCOMPARE(messages.texts()[0],
             QStringLiteral("印刷を中止しました。\n%1枚は印刷済み（または印刷中）です。"
                            "残りの%2枚は取り消しました。")
                 .arg(sent)
                 .arg(100 - sent));
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // Keyboard: Tab walks the settings, then the count buttons row by row, then
  // the printer setup; Return presses the focused button; the focus shows as
  // a yellow frame.
  void keyboardReachesEveryButtonInOrder() {
    control<SpinEdit>("sheetCount").setFocus();
    QStringList walked;
    // Tab is pressed at most 60 times, until the focus returns to sheetCount. A radio button is
    // logged as "radio" because each group takes one stop, whichever item holds the focus.
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      if (now == &control<SpinEdit>("sheetCount")) {
        break;
      }
      walked << (qobject_cast<QRadioButton*>(now) != nullptr ? QStringLiteral("radio")
                                                             : now->objectName());
    }
    // One stop in each radio group: the decimal places, then the digits.
    QStringList expected{"maxInteger", "maxDenominator", "maxWhole", "previewFirst", "withAnswers",
                         "answerKey",  "radio",          "radio",    "radio"};
    // Count buttons are expected row by row in kGeneratorRows order, and within a row in
    // kCountButtons order.
    for (const GeneratorRow& row : kGeneratorRows) {
      for (const CountButton& button : kCountButtons) {
        if (button.row == row.id) {
          expected << QString::fromUtf8(button.name.data(), button.name.size());
        }
      }
    }
    // 同じ問題でもう一度 and the link wait for a first press.
    expected << QStringLiteral("printerSetup") << QStringLiteral("resetSettings");
    QCOMPARE(walked, expected);

    auto& twenty = control<QPushButton>("int-addsub-20");
    twenty.setFocus();
    // With the button focused, the pixels 2 left of its box and 2 below it are yellow, so the
    // focus frame is drawn outside the button.
    const QImage shot = window_->grab().toImage();
    const QRect box = twenty.geometry();
    for (const QPoint at :
         {QPoint(box.left() - 2, box.center().y()), QPoint(box.center().x(), box.bottom() + 2)}) {
      QCOMPARE(shot.pixelColor(at), kYellow);
    }
    // Return on the focused button presses it: one run, a non-empty first sheet, and 20 per sheet.
    QTest::keyClick(&twenty, Qt::Key_Return);
    QCOMPARE(recording_.runs.size(), std::size_t{1});
    QCOMPARE(recording_.runs[0]->sheets.at(0).glyphs.empty(), false);
    QCOMPARE(window_->readSettings().perSheet, 20);
  }

  // The chosen item shows a filled dot, the other an empty ring.
  void radioItemsReadRightOnNavy() {
    auto& group = control<RadioGroup>("addSubPlaces");
    const QImage shot = group.grab().toImage();
    for (int i = 0; i < 2; ++i) {
      QAbstractButton* item = group.item(i);
      QStyleOptionButton option;
      option.initFrom(item);
      // The indicator rectangle from the item's style, moved into the group's coordinates by the
      // item's position, is where the grab is sampled.
      const QRect indicator =
          item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
      const QRect inGroup = indicator.translated(item->pos());
      const QColor centre = shot.pixelColor(inGroup.center());
      // The ring's left edge, one pixel in, must be light (lightness above 160) on every item; the
      // centre is light only on the chosen item.
      const bool ring =
          shot.pixelColor(QPoint(inGroup.left() + 1, inGroup.center().y())).lightness() > 160;
      QVERIFY2(ring, qPrintable(QString::number(i)));
      QCOMPARE(centre.lightness() > 160, item->isChecked());
    }
  }

  // An empty box reads empty: a light border round navy; a ticked one is
  // filled. The window has no maximise button: its size is fixed.
  void checkBoxesReadRightOnNavy() {
    for (const bool ticked : {false, true}) {
      auto& box = control<QCheckBox>("answerKey");
      box.setChecked(ticked);
      QStyleOptionButton option;
      option.initFrom(&box);
      const QRect indicator =
          box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
      const QImage shot = box.grab().toImage();
      const QColor centre = shot.pixelColor(indicator.center());
      // The border, within the indicator's first pixels from the left.
      bool border = false;
      // The border is looked for in the first five pixels from the indicator's left along its
      // middle row, since styles place the edge a pixel or two apart.
      for (int x = indicator.left(); x <= indicator.left() + 4; ++x) {
        border = border || shot.pixelColor(QPoint(x, indicator.center().y())).lightness() > 160;
      }
      QVERIFY2(border, ticked ? "ticked" : "empty");
      // An empty box's centre is exactly navy; a ticked one's is not.
      QCOMPARE(centre == kNavy, !ticked);
    }
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  }

  void everySettingAndButtonSaysWhatItDoes() {
    for (const char* name :
         {"sheetCount", "maxInteger", "maxDenominator", "maxWhole", "withAnswers", "answerKey",
          "previewFirst", "mulDivPlaces", "addSubPlaces", "addSubDigits", "printerSetup",
          "sameSetAgain", "copyLink", "resetSettings"}) {
      QVERIFY2(!control<QWidget>(name).toolTip().isEmpty(), name);
    }
    // Each count button's tip names its own count, such as 20問, and says that it prints as many
    // sheets as 作成枚数.
    for (const CountButton& button : kCountButtons) {
      const QString tip =
          control<QPushButton>(QByteArray(button.name.data(), button.name.size())).toolTip();
      QVERIFY2(tip.contains(QStringLiteral("%1問").arg(button.count)), qPrintable(tip));
      QVERIFY2(tip.contains(QStringLiteral("作成枚数ぶん印刷します")), qPrintable(tip));
    }
  }

  void markShowsEachStageOfAPressOnTheScreen() {
    QList<StatusMark> states;
    QList<QColor> screen;
    // Each change of the mark is logged with what the screen shows at that moment, so the states
    // and the screen colours can be compared in step.
    connect(window_.get(), &MainWindow::statusMarkChanged, this, [&](StatusMark mark) {
      states.append(mark);
      screen.append(MarkOnScreen(*window_));
    });
    click("dec-addsub-10");
    const QList<StatusMark> expectedStates{StatusMark::Idle, StatusMark::Generating,
                                           StatusMark::Printing, StatusMark::Idle};
    // One press walks idle, generating, printing, idle, and the screen shows navy, yellow, aqua,
    // navy at the same points.
    QCOMPARE(states, expectedStates);
    const QList<QColor> expectedScreen{kNavy, kYellow, kAqua, kNavy};
    QCOMPARE(screen, expectedScreen);
  }
};

// Creates the application and runs the private slots in declaration order; the .moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
