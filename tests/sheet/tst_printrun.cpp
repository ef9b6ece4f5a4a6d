// The print run frame on a recording target: sheets, the cursor and its
// reshuffle, answers, the status mark and the faults.

#include <QtTest>

#include <memory>

#include "MarkLog.h"

#include "CanvasToString.h"
#include "GlyphIndex.h"
#include "PageGeometry.h"
#include "RecordingTarget.h"
#include "Workbench.h"

using namespace torimoa;

namespace {

// Row n reads n + □ = n + 1 (hidden 1), so a cell shows which row it drew.
void FillNumberedRows(ProblemStore& store, std::int32_t count) {
  for (std::int32_t n = 1; n <= count; ++n) {
    store.table.row(n) = {n, 0, 1, BlankMarker, 0, 1, 11, 1, 0, 1, n + 1, 0, 1, 15, 0, 0};
  }
  store.problemCount = count;
}

// For each problem cell of a sheet without answers, in drawing order: its
// circled number and the row number read back from the first term's digits.
std::vector<std::pair<int, int>> CellRows(const RecordingCanvas& sheet) {
  std::vector<std::pair<int, int>> cells;
  bool inFirstTerm = false;
  for (const GlyphCall& g : sheet.glyphs) {
    if (g.k >= glyph::Circled(1) && g.k <= glyph::Circled(30)) {
      cells.push_back({g.k - glyph::Circled(0), 0});
      inFirstTerm = true;
    } else if (inFirstTerm && g.k <= 9) {
      cells.back().second = cells.back().second * 10 + g.k;
    } else {
      inFirstTerm = false;
    }
  }
  return cells;
}

struct Fixture {
  std::unique_ptr<ProblemStore> store = std::make_unique<ProblemStore>();
  RandomSource random;
  MarkLog mark;
  RecordingTarget target;
  PrintRunContext context(PrintProgress* progress = nullptr) {
    return {{*store, random, mark}, target, progress};
  }
};

Settings Sheets(std::int32_t sheets, std::int32_t perSheet, bool answers = false) {
  Settings s;
  s.sheets = sheets;
  s.perSheet = perSheet;
  s.answers = answers;
  return s;
}

// Stops the run after a given sheet.
class StopAfter final : public PrintProgress {
 public:
  explicit StopAfter(std::int64_t last) : last_(last) {}
  void sheetsBegin(std::int64_t count) override { begun = count; }
  bool sheetDone(std::int64_t done, std::int64_t count) override {
    calls.emplace_back(done, count);
    return done < last_;
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> calls;
  std::int64_t begun = -1;

 private:
  std::int64_t last_;
};

}  // namespace

class TestPrintRun : public QObject {
  Q_OBJECT

 private slots:
  // The row cursor across cells and sheets. A cell of `rows` names the row it
  // shows: n > 0 is row n as filled; -k is row k of the set as it stands after
  // the run, that is after the reshuffle.
  void cursorWalk_data() {
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<int>("draws");
    QList<int> first20;
    for (int n = 1; n <= 20; ++n) {
      first20 << n;
    }
    QTest::newRow("two sheets continue through the table") << 30 << 2 << 10 << first20 << 20 << 0;
    QTest::newRow("reaching problemCount reshuffles")
        << 8 << 1 << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, -1, -2, -3} << 3 << 8;
    QTest::newRow("more rows than cells: table order, no shuffle")
        << 50 << 1 << 20 << first20 << 20 << 0;
    QTest::newRow("a single row fills every cell")
        << 1 << 1 << 5 << QList<int>{1, 1, 1, 1, 1} << 1 << 5;
  }

  void cursorWalk() {
    QFETCH(int, problemCount);
    QFETCH(int, sheets);
    QFETCH(int, perSheet);
    QFETCH(QList<int>, rows);
    QFETCH(int, cursorAfter);
    QFETCH(int, draws);
    Fixture f;
    FillNumberedRows(*f.store, problemCount);
    f.random.seed(11);
    f.random.resetDrawCount();
    auto ctx = f.context();
    const PrintOutcome outcome = PrintSet(NumberKind::Integer, Sheets(sheets, perSheet), ctx);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(f.target.sheets.size(), static_cast<std::size_t>(sheets));
    QList<int> shown;
    for (const RecordingCanvas& sheet : f.target.sheets) {
      const auto cells = CellRows(sheet);
      QCOMPARE(cells.size(), static_cast<std::size_t>(perSheet));
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // Circled numbers restart at 1 on every sheet, down the first column first.
        QCOMPARE(cells[i].first, static_cast<int>(i) + 1);
        shown << cells[i].second;
      }
    }
    QList<int> expected;
    for (const int row : rows) {
      expected << (row > 0 ? row : f.store->table.row(-row)[0]);
    }
    QCOMPARE(shown, expected);
    QCOMPARE(f.store->rowCount, cursorAfter);
    QCOMPARE(f.random.drawCount(), static_cast<std::uint64_t>(draws));
    QCOMPARE(f.target.pageSizeReads, 1);
    QCOMPARE(f.mark.marks, (std::vector<StatusMark>{StatusMark::Printing, StatusMark::Idle}));
  }

  void answersAddTheBand() {
    Fixture f;
    FillNumberedRows(*f.store, 40);
    auto ctx = f.context();
    PrintSet(NumberKind::Integer, Sheets(1, 30, true), ctx);
    const RecordingCanvas& sheet = f.target.sheets.at(0);
    const PageGeometry g = ComputePageGeometry({4800, 6800}, 30, true);
    int bandSlots = 0;
    for (const GlyphCall& call : sheet.glyphs) {
      if (call.k >= glyph::Circled(1) && call.k <= glyph::Circled(30) &&
          call.top >= g.PageHeight - g.BottomBand) {
        ++bandSlots;
      }
    }
    QCOMPARE(bandSlots, 30);

    Fixture plain;
    FillNumberedRows(*plain.store, 40);
    auto plainCtx = plain.context();
    PrintSet(NumberKind::Integer, Sheets(1, 30, false), plainCtx);
    const PageGeometry pg = ComputePageGeometry({4800, 6800}, 30, false);
    for (const GlyphCall& call : plain.target.sheets.at(0).glyphs) {
      QVERIFY(call.bottom <= pg.PageHeight - pg.BottomBand + pg.GlyphHeight);
    }
  }

  void everySheetStartsWithTheHeader() {
    Fixture f;
    FillNumberedRows(*f.store, 12);
    auto ctx = f.context();
    PrintSet(NumberKind::Decimal, Sheets(3, 5), ctx);
    QCOMPARE(f.target.sheets.size(), std::size_t{3});
    for (const RecordingCanvas& sheet : f.target.sheets) {
      QCOMPARE(sheet.glyphs.at(0).k, glyph::NameLabel);
      QCOMPARE(sheet.glyphs.at(1).k, glyph::OpenParenthesis);
      QCOMPARE(sheet.glyphs.at(2).k, glyph::CloseParenthesis);
    }
  }

  void noSheetsPrintsNothingQuietly_data() {
    QTest::addColumn<int>("sheets");
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -5;
  }

  void noSheetsPrintsNothingQuietly() {
    QFETCH(int, sheets);
    Fixture f;
    FillNumberedRows(*f.store, 10);
    f.store->rowCount = 10;
    f.target.failAt(RecordingTarget::Step::Prepare);  // the printer is never asked
    auto ctx = f.context();
    QCOMPARE(PrintSet(NumberKind::Integer, Sheets(sheets, 10), ctx).result, PrintResult::NoSheets);
    QVERIFY(f.target.sheets.empty());
    QCOMPARE(f.store->rowCount, 0);
    QCOMPARE(f.mark.marks, (std::vector<StatusMark>{StatusMark::Printing, StatusMark::Idle}));
  }

  void emptySetPrintsNothingAndSaysSo() {
    Fixture f;
    auto ctx = f.context();
    const PrintOutcome outcome = PrintSet(NumberKind::Integer, Sheets(2, 10), ctx);
    QCOMPARE(outcome.result, PrintResult::EmptySet);
    QVERIFY(f.target.sheets.empty());
    QCOMPARE(f.target.pageSizeReads, 0);
    QCOMPARE(f.mark.marks.back(), StatusMark::Idle);
  }

  void failuresStopAtOnceAndLeaveNothingHalfPrinted_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("printed");
    QTest::newRow("printer refuses") << int(RecordingTarget::Step::Prepare) << 1 << 0;
    QTest::newRow("second job will not start") << int(RecordingTarget::Step::BeginSheet) << 2 << 1;
    QTest::newRow("first job fails") << int(RecordingTarget::Step::EndSheet) << 1 << 0;
    QTest::newRow("third job fails") << int(RecordingTarget::Step::EndSheet) << 3 << 2;
  }

  void failuresStopAtOnceAndLeaveNothingHalfPrinted() {
    QFETCH(int, step);
    QFETCH(int, sheet);
    QFETCH(int, printed);
    Fixture f;
    FillNumberedRows(*f.store, 30);
    f.target.failAt(static_cast<RecordingTarget::Step>(step), sheet);
    auto ctx = f.context();
    const PrintOutcome outcome = PrintSet(NumberKind::Integer, Sheets(4, 10), ctx);
    QCOMPARE(outcome.result, PrintResult::PrinterFailed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{printed});
    QCOMPARE(outcome.printer, std::string("recording"));
    QVERIFY(!outcome.reason.empty());
    QVERIFY(f.target.abandoned);
    QVERIFY(!f.target.sheetOpen);
    QCOMPARE(f.target.sheets.size(), static_cast<std::size_t>(printed));
    QCOMPARE(f.mark.marks.back(), StatusMark::Idle);
  }

  void unusablePageIsAFailureNotABlankSheet() {
    Fixture f;
    f.target = RecordingTarget({0, 0});
    FillNumberedRows(*f.store, 30);
    auto ctx = f.context();
    const PrintOutcome outcome = PrintSet(NumberKind::Integer, Sheets(1, 10), ctx);
    QCOMPARE(outcome.result, PrintResult::PrinterFailed);
    QVERIFY(f.target.sheets.empty());
  }

  void pressGeneratesAndPrintsTheRowsKind_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<bool>("decimal");
    QTest::newRow("int-addsub 30") << "int-addsub" << 30 << false;
    QTest::newRow("frac-mixed 20") << "frac-mixed" << 20 << false;
    QTest::newRow("dec-muldiv 10") << "dec-muldiv" << 10 << true;
  }

  void pressGeneratesAndPrintsTheRowsKind() {
    QFETCH(QString, row);
    QFETCH(int, perSheet);
    QFETCH(bool, decimal);
    Fixture f;
    Workbench workbench(f.mark);
    const Settings settings = Sheets(2, perSheet, true);
    const PrintOutcome outcome =
        workbench.press(*FindGeneratorRow(row.toStdString()), settings, f.target);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(f.target.sheets.size(), std::size_t{2});
    QCOMPARE(f.mark.marks, (std::vector<StatusMark>{StatusMark::Idle, StatusMark::Generating,
                                                    StatusMark::Printing, StatusMark::Idle}));
    // Decimal sheets use the decimal point; fraction sheets draw bars.
    bool point = false;
    for (const auto& g : f.target.sheets[0].glyphs) {
      point = point || g.k == glyph::DecimalPoint;
    }
    QCOMPARE(point, decimal);
  }

  void progressSeesEverySheetAndMayStopBetweenThem() {
    Fixture f;
    FillNumberedRows(*f.store, 30);
    StopAfter stop(2);
    auto ctx = f.context(&stop);
    const PrintOutcome outcome = PrintSet(NumberKind::Integer, Sheets(5, 10), ctx);
    QCOMPARE(outcome.result, PrintResult::Stopped);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{2});
    QCOMPARE(f.target.sheets.size(), std::size_t{2});
    QVERIFY(!f.target.sheetOpen);
    QCOMPARE(stop.begun, std::int64_t{5});
    QCOMPARE(stop.calls, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 5}, {2, 5}}));
    QCOMPARE(f.mark.marks.back(), StatusMark::Idle);

    // Stopping after the last sheet stops nothing.
    Fixture g;
    FillNumberedRows(*g.store, 30);
    StopAfter last(1);
    auto lastCtx = g.context(&last);
    QCOMPARE(PrintSet(NumberKind::Integer, Sheets(1, 10), lastCtx).result, PrintResult::Printed);
  }
};

QTEST_GUILESS_MAIN(TestPrintRun)
#include "tst_printrun.moc"
