// The print run frame on a recording target: sheets, the walk over the set
// and its reshuffle (which leaves the set as it is), answers, the answer key,
// the preview, the status mark and the faults.

#include <QtTest>

#include <memory>

#include "MarkLog.h"

#include "AnswerKey.h"
#include "CanvasToString.h"
#include "GlyphIndex.h"
#include "PageGeometry.h"
#include "Phrases.h"
#include "PrintRun.h"
#include "ProblemTable.h"
#include "RandomSource.h"
#include "RecordingTarget.h"
#include "SetWalk.h"
#include "Workbench.h"

using namespace torimoa;

namespace {

// Row n reads n + □ = 2n (hidden n), so a problem cell shows which row it
// drew in its first term, and an answer cell in its answer.
ProblemRow NumberedRow(std::int32_t n) {
  return {n, 0, 1, kBlankMarker, 0, 1, 11, n, 0, 1, 2 * n, 0, 1, 15, 0, 0};
}
void FillNumberedRows(ProblemStore& store, std::int32_t count) {
  for (std::int32_t n = 1; n <= count; ++n) {
    store.table.row(n) = NumberedRow(n);
  }
  store.problemCount = count;
}

// For each cell of a sheet without answers, or of an answer key's page, in
// drawing order: its circled number and the row number read back from the
// digits right after it (the first term, or the answer).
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

// The row numbers a run's pages show, page after page.
QList<int> RowsShown(const std::vector<RecordingCanvas>& pages) {
  QList<int> rows;
  for (const RecordingCanvas& page : pages) {
    for (const auto& cell : CellRows(page)) {
      rows << cell.second;
    }
  }
  return rows;
}

struct Fixture {
  std::unique_ptr<ProblemStore> store = std::make_unique<ProblemStore>();
  RandomSource random;
  MarkLog mark;
  RecordingTarget target;
  PrintRunContext context(PrintProgress* progress = nullptr) {
    return {*store, random, mark, target, progress};
  }
};

// Passes everything on to a recording target and logs the run's title and
// the order of the calls before the first sheet.
class TitledRun final : public PrintTarget {
 public:
  std::string name() const override { return inner.name(); }
  void nameRun(const RunTitles& titles) override {
    calls.push_back("nameRun");
    named.push_back(titles);
  }
  TargetStatus prepare() override {
    calls.push_back("prepare");
    return inner.prepare();
  }
  PageSize pageSize() override { return inner.pageSize(); }
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t count) override {
    return inner.beginSheet(sheet, count);
  }
  SheetCanvas& canvas() override { return inner.canvas(); }
  TargetStatus endSheet() override { return inner.endSheet(); }
  void abandon() override { inner.abandon(); }

  RecordingTarget inner;
  std::vector<std::string> calls;
  std::vector<RunTitles> named;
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

// Counts the pages the run hands over and may stop after one of them.
class PageCounter final : public PrintProgress {
 public:
  explicit PageCounter(std::int64_t stopAfter = 0) : stopAfter_(stopAfter) {}
  void sheetsBegin(std::int64_t count) override { begun = count; }
  bool sheetDone(std::int64_t done, std::int64_t count) override {
    calls.emplace_back(done, count);
    return done != stopAfter_;
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> calls;
  std::int64_t begun = -1;

 private:
  std::int64_t stopAfter_;
};

// What a sheet shows in its answer band (every call from the band's top
// down), moved so that the band starts at `bandTop`.
struct Band {
  std::vector<GlyphCall> glyphs;
  std::vector<LineCall> lines;
};
Band BandOf(const RecordingCanvas& sheet, std::int32_t from, std::int32_t bandTop) {
  Band band;
  const std::int32_t dy = bandTop - from;
  for (const GlyphCall& g : sheet.glyphs) {
    if (g.top >= from) {
      band.glyphs.push_back({g.k, g.left, g.top + dy, g.right, g.bottom + dy});
    }
  }
  for (const LineCall& l : sheet.lines) {
    if (l.y1 >= from) {
      band.lines.push_back({l.penWidth, l.x1, l.y1 + dy, l.x2, l.y2 + dy});
    }
  }
  return band;
}

// A number mark: the box, then the digits; the number they read, and where
// the calls after the mark start.
struct Mark {
  std::int64_t number = -1;
  std::size_t end = 0;
  GlyphCall box{};
};
Mark ReadMark(const std::vector<GlyphCall>& glyphs, std::size_t at) {
  Mark mark;
  if (at >= glyphs.size() || glyphs[at].k != glyph::kAnswerBox) {
    return mark;
  }
  mark.box = glyphs[at];
  mark.number = 0;
  std::size_t i = at + 1;
  for (; i < glyphs.size() && glyphs[i].k >= glyph::Digit(0) && glyphs[i].k <= glyph::Digit(9) &&
         glyphs[i].top == glyphs[at + 1].top && glyphs[i].right <= mark.box.right;
       ++i) {
    mark.number = mark.number * 10 + glyphs[i].k;
  }
  mark.end = i;
  return mark;
}

// The sheet with the number mark (the three header glyphs are first) taken out.
RecordingCanvas WithoutMark(const RecordingCanvas& sheet) {
  RecordingCanvas rest = sheet;
  const Mark mark = ReadMark(sheet.glyphs, 3);
  rest.glyphs.erase(rest.glyphs.begin() + 3, rest.glyphs.begin() + static_cast<long>(mark.end));
  return rest;
}

// The same set printed three ways: with answers, with the key (and
// answers as asked), and plain.
struct ThreeRuns {
  RecordingTarget withAnswers;
  RecordingTarget withKey;
  RecordingTarget plain;
};
void PrintThreeWays(const std::string& rowName, std::int32_t perSheet, std::int32_t sheets,
                    std::uint64_t seed, bool keyWithAnswers, ThreeRuns& runs) {
  // One set, printed three times: a run leaves the set as it found it.
  Workbench workbench;
  PressRequest request{FindGeneratorRow(rowName)->id, Sheets(sheets, perSheet), seed};
  workbench.generate(request);
  request.settings.answers = true;
  QCOMPARE(workbench.print(request, runs.withAnswers).result, PrintResult::Printed);
  request.settings.answers = keyWithAnswers;
  request.settings.answerKey = true;
  QCOMPARE(workbench.print(request, runs.withKey).result, PrintResult::Printed);
  request.settings.answers = false;
  request.settings.answerKey = false;
  QCOMPARE(workbench.print(request, runs.plain).result, PrintResult::Printed);
}

}  // namespace

class TestPrintRun : public QObject {
  Q_OBJECT

 private slots:
  // The rows the cells show, across cells and sheets. The walk goes down
  // rows 1, 2, … and, arriving at the set's last row, reshuffles its order
  // (for i = 1 .. N, place i exchanged with place 1 + draw) and starts again
  // at its first place; the last place is never reached before the next
  // reshuffle. The draws are scripted, so each order is worked out by hand:
  // every draw 0 moves the last row to the front ([1 .. N] becomes
  // [N, 1, .., N-1]); the draws 2, 0, 3, 1, 0 take [1, 2, 3, 4, 5] through
  // [3,2,1,4,5], [2,3,1,4,5], [2,3,4,1,5], [2,1,4,3,5] to [5,1,4,3,2], and
  // the next reshuffle (draws 0) on to [2,5,1,4,3].
  void walkShowsTheReshuffledOrder_data() {
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QList<int>>("rows");
    QList<int> first20;
    for (int n = 1; n <= 20; ++n) {
      first20 << n;
    }
    QTest::newRow("two sheets continue through the table")
        << 30 << 2 << 10 << QList<int>{} << first20;
    QTest::newRow("more rows than cells: table order, no reshuffle")
        << 50 << 1 << 20 << QList<int>{} << first20;
    QTest::newRow("the last row reshuffles: every draw 0")
        << 8 << 1 << 10 << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
    QTest::newRow("scripted partners, then a second reshuffle of that order")
        << 5 << 2 << 5 << QList<int>{2, 0, 3, 1, 0} << QList<int>{1, 2, 3, 4, 5, 1, 4, 3, 2, 5};
    QTest::newRow("a single row fills every cell")
        << 1 << 1 << 5 << QList<int>{} << QList<int>{1, 1, 1, 1, 1};
  }

  void walkShowsTheReshuffledOrder() {
    QFETCH(int, problemCount);
    QFETCH(int, sheets);
    QFETCH(int, perSheet);
    QFETCH(QList<int>, script);
    QFETCH(QList<int>, rows);
    Fixture f;
    FillNumberedRows(*f.store, problemCount);
    f.store->rowCount = problemCount;  // as the generator leaves it
    const std::vector<std::int32_t> draws(script.begin(), script.end());
    f.random.script(draws);
    auto ctx = f.context();
    const PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), Sheets(sheets, perSheet), ctx);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(f.target.sheets.size(), static_cast<std::size_t>(sheets));
    for (const RecordingCanvas& sheet : f.target.sheets) {
      const auto cells = CellRows(sheet);
      QCOMPARE(cells.size(), static_cast<std::size_t>(perSheet));
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // Circled numbers restart at 1 on every sheet, down the first column first.
        QCOMPARE(cells[i].first, static_cast<int>(i) + 1);
      }
    }
    QCOMPARE(RowsShown(f.target.sheets), rows);
    QCOMPARE(f.target.pageSizeReads, 1);
    QCOMPARE(f.mark.marks, (std::vector<StatusMark>{StatusMark::Printing, StatusMark::Idle}));

    // The set, its counters and the source are as they were: the walk drew
    // from a copy, so the source's script has not moved on.
    for (std::int32_t n = 1; n <= problemCount; ++n) {
      QVERIFY2(std::as_const(f.store->table).row(n) == NumberedRow(n),
               qPrintable(QString::number(n)));
    }
    QCOMPARE(f.store->rowCount, problemCount);
    QCOMPARE(f.store->problemCount, problemCount);
    QCOMPARE(f.random.drawCount(), std::uint64_t{0});

    // So the next run shows the same rows, and so does a run with the key,
    // on its sheets and, cell for cell, on its key pages.
    RecordingTarget again;
    PrintRunContext againCtx{*f.store, f.random, f.mark, again};
    QCOMPARE(PrintSet(RowOf(RowId::IntegerAddSub), Sheets(sheets, perSheet), againCtx).result,
             PrintResult::Printed);
    QCOMPARE(RowsShown(again.sheets), rows);
    Settings keyed = Sheets(sheets, perSheet);
    keyed.answerKey = true;
    RecordingTarget withKey;
    PrintRunContext keyCtx{*f.store, f.random, f.mark, withKey};
    const PrintOutcome keyOutcome = PrintSet(RowOf(RowId::IntegerAddSub), keyed, keyCtx);
    QCOMPARE(keyOutcome.result, PrintResult::Printed);
    QVERIFY(keyOutcome.keyPages >= 1);
    const std::vector<RecordingCanvas> keySheets(withKey.sheets.begin(),
                                                 withKey.sheets.begin() + sheets);
    const std::vector<RecordingCanvas> keyPages(withKey.sheets.begin() + sheets,
                                                withKey.sheets.end());
    QCOMPARE(RowsShown(keySheets), rows);
    QCOMPARE(RowsShown(keyPages), rows);
    QCOMPARE(f.random.drawCount(), std::uint64_t{0});
    if (!script.isEmpty()) {
      QCOMPARE(f.random.RandomBelow(100), script.front());
    }
  }

  // The walk shows what a cursor over the table reshuffled in place (the
  // table's own shuffle, ReshuffleSet) shows, cell for cell and draw for
  // draw, over seeded draws: the ranges drawn from (N - 2) and the number of
  // draws (N a reshuffle) are the shuffle's.
  void walkIsTheInPlaceReshuffle_data() {
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<int>("seed");
    for (const int count : {1, 2, 3, 4, 5, 13, 50}) {
      for (const int seed : {1, 77}) {
        QTest::addRow("%d rows, seed %d", count, seed) << count << seed;
      }
    }
  }

  void walkIsTheInPlaceReshuffle() {
    QFETCH(int, problemCount);
    QFETCH(int, seed);
    auto store = std::make_unique<ProblemStore>();
    FillNumberedRows(*store, problemCount);
    RandomSource random;
    random.seed(static_cast<std::uint64_t>(seed));
    SetWalk walk(*store, random);

    auto inPlace = std::make_unique<ProblemStore>();
    FillNumberedRows(*inPlace, problemCount);
    RandomSource inPlaceRandom = random;
    inPlaceRandom.resetDrawCount();
    const int cells = 4 * problemCount + 7;
    for (int cell = 1; cell <= cells; ++cell) {
      if (++inPlace->rowCount >= problemCount) {
        ReshuffleSet(*inPlace, inPlaceRandom);
        inPlace->rowCount = 1;
      }
      const ProblemRow& expected = std::as_const(inPlace->table).row(inPlace->rowCount);
      QVERIFY2(walk.next() == expected, qPrintable(QStringLiteral("cell %1").arg(cell)));
    }
    QCOMPARE(walk.draws(), inPlaceRandom.drawCount());
    QVERIFY(walk.draws() >= static_cast<std::uint64_t>(problemCount) * 4);
    for (std::int32_t n = 1; n <= problemCount; ++n) {
      QVERIFY(std::as_const(store->table).row(n) == NumberedRow(n));
    }
  }

  // The run tells the target what it is before it prepares it: the title
  // every job of a printer starts with, and the pupils' sheets.
  void runNamesItselfBeforeItPrepares() {
    Workbench workbench;
    PressRequest request{RowId::FractionMixed, Sheets(3, 20), 4};
    request.settings.answerKey = true;
    TitledRun target;
    QCOMPARE(workbench.press(request, target).result, PrintResult::Printed);
    QCOMPARE(target.calls, (std::vector<std::string>{"nameRun", "prepare"}));
    QCOMPARE(target.named.size(), std::size_t{1});
    QCOMPARE(target.named[0].run, std::string("トリモア 分数の混合計算 20問"));
    QCOMPARE(target.named[0].sheets, std::int64_t{3});
    QVERIFY(target.inner.sheets.size() > 3);  // the key's pages follow
  }

  // A preview draws the run's first sheets exactly as the run draws them,
  // and the key's pages for those sheets, at most the run; the status mark
  // and the set stay as they were.
  void previewDrawsTheRunsFirstSheets_data() {
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("previewSheets");
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("shown");
    QTest::newRow("3 of 12") << 12 << 3 << false << 3;
    QTest::newRow("3 of 12 with the key") << 12 << 3 << true << 3;
    QTest::newRow("all of 2, more asked") << 2 << 20 << true << 2;
    QTest::newRow("none asked") << 5 << 0 << false << 0;
    QTest::newRow("a negative count") << 5 << -4 << false << 0;
  }

  void previewDrawsTheRunsFirstSheets() {
    QFETCH(int, sheets);
    QFETCH(int, previewSheets);
    QFETCH(bool, key);
    QFETCH(int, shown);
    MarkLog mark;
    Workbench workbench(mark);
    // Sums and differences up to 6: a set of fewer problems than a sheet,
    // so the walk reshuffles on every sheet.
    PressRequest request{RowId::IntegerAddSub, Sheets(sheets, 10), 21};
    request.settings.maxInteger = 6;
    request.settings.answerKey = key;
    request.previewSheets = previewSheets;
    workbench.generate(request);
    QVERIFY(workbench.problemCount() > 1 && workbench.problemCount() < 10);
    const std::string set = workbench.setAsCsv();
    const std::vector<StatusMark> marks = mark.marks;

    RecordingTarget preview;
    const PrintOutcome outcome = workbench.preview(request, preview);
    QCOMPARE(mark.marks, marks);
    QCOMPARE(workbench.setAsCsv(), set);
    if (shown == 0) {
      QCOMPARE(outcome.result, PrintResult::NoSheets);
      QVERIFY(preview.sheets.empty());
      return;
    }
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{shown});

    // The run's first `shown` sheets; the key pages of a run of that many.
    RecordingTarget run;
    QCOMPARE(workbench.print(request, run).result, PrintResult::Printed);
    PressRequest firstSheets = request;
    firstSheets.settings.sheets = shown;
    RecordingTarget shortRun;
    workbench.print(firstSheets, shortRun);
    const std::int64_t keyPages =
        key ? AnswerKeyPageCount(ComputeAnswerKeyLayout(preview.page(), 10), shown) : 0;
    QCOMPARE(outcome.keyPages, keyPages);
    QCOMPARE(preview.sheets.size(), static_cast<std::size_t>(shown + keyPages));
    for (std::size_t page = 0; page < preview.sheets.size(); ++page) {
      const RecordingCanvas& expected =
          page < static_cast<std::size_t>(shown) ? run.sheets.at(page) : shortRun.sheets.at(page);
      QCOMPARE(preview.sheets[page].glyphs, expected.glyphs);
      QCOMPARE(preview.sheets[page].lines, expected.lines);
    }
  }

  void answersAddTheBand() {
    Fixture f;
    FillNumberedRows(*f.store, 40);
    auto ctx = f.context();
    PrintSet(RowOf(RowId::IntegerAddSub), Sheets(1, 30, true), ctx);
    const RecordingCanvas& sheet = f.target.sheets.at(0);
    const PageGeometry g = ComputePageGeometry({4800, 6800}, 30, true);
    int bandSlots = 0;
    for (const GlyphCall& call : sheet.glyphs) {
      if (call.k >= glyph::Circled(1) && call.k <= glyph::Circled(30) &&
          call.top >= g.pageHeight - g.bottomBand) {
        ++bandSlots;
      }
    }
    QCOMPARE(bandSlots, 30);

    Fixture plain;
    FillNumberedRows(*plain.store, 40);
    auto plainCtx = plain.context();
    PrintSet(RowOf(RowId::IntegerAddSub), Sheets(1, 30, false), plainCtx);
    const PageGeometry pg = ComputePageGeometry({4800, 6800}, 30, false);
    for (const GlyphCall& call : plain.target.sheets.at(0).glyphs) {
      QVERIFY(call.bottom <= pg.pageHeight - pg.bottomBand + pg.glyphHeight);
    }
  }

  void everySheetStartsWithTheHeader() {
    Fixture f;
    FillNumberedRows(*f.store, 12);
    auto ctx = f.context();
    PrintSet(RowOf(RowId::DecimalAddSub), Sheets(3, 5), ctx);
    QCOMPARE(f.target.sheets.size(), std::size_t{3});
    for (const RecordingCanvas& sheet : f.target.sheets) {
      QCOMPARE(sheet.glyphs.at(0).k, glyph::kNameLabel);
      QCOMPARE(sheet.glyphs.at(1).k, glyph::kOpenParenthesis);
      QCOMPARE(sheet.glyphs.at(2).k, glyph::kCloseParenthesis);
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
    QCOMPARE(PrintSet(RowOf(RowId::IntegerAddSub), Sheets(sheets, 10), ctx).result, PrintResult::NoSheets);
    QVERIFY(f.target.sheets.empty());
    QCOMPARE(f.store->rowCount, 10);
    QCOMPARE(f.mark.marks, (std::vector<StatusMark>{StatusMark::Printing, StatusMark::Idle}));
  }

  void emptySetPrintsNothingAndSaysSo() {
    Fixture f;
    auto ctx = f.context();
    const PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), Sheets(2, 10), ctx);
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
    const PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), Sheets(4, 10), ctx);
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
    const PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), Sheets(1, 10), ctx);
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
    const PressRequest request{FindGeneratorRow(row.toStdString())->id, Sheets(2, perSheet, true),
                               std::nullopt};
    const PrintOutcome outcome = workbench.press(request, f.target);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(f.target.sheets.size(), std::size_t{2});
    QCOMPARE(f.mark.marks, (std::vector<StatusMark>{StatusMark::Idle, StatusMark::Generating,
                                                    StatusMark::Printing, StatusMark::Idle}));
    // Decimal sheets use the decimal point; fraction sheets draw bars.
    bool point = false;
    for (const auto& g : f.target.sheets[0].glyphs) {
      point = point || g.k == glyph::kDecimalPoint;
    }
    QCOMPARE(point, decimal);
  }

  void progressSeesEverySheetAndMayStopBetweenThem() {
    Fixture f;
    FillNumberedRows(*f.store, 30);
    StopAfter stop(2);
    auto ctx = f.context(&stop);
    const PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), Sheets(5, 10), ctx);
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
    QCOMPARE(PrintSet(RowOf(RowId::IntegerAddSub), Sheets(1, 10), lastCtx).result, PrintResult::Printed);
  }

  // The key lists, sheet by sheet, what --answers draws in each sheet's band,
  // moved into the sheet's block of its answer page, under the sheet's number.
  void keyListsTheBandOfEverySheet_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("seed");
    QTest::newRow("int-addsub 30 x 7") << "int-addsub" << 30 << 7 << 1;
    QTest::newRow("int-muldiv 5 x 12") << "int-muldiv" << 5 << 12 << 2;
    QTest::newRow("int-mixed 10 x 1") << "int-mixed" << 10 << 1 << 3;
    QTest::newRow("frac-addsub 20 x 9") << "frac-addsub" << 20 << 9 << 4;
    QTest::newRow("frac-muldiv 10 x 30") << "frac-muldiv" << 10 << 30 << 5;
    QTest::newRow("frac-mixed 5 x 3") << "frac-mixed" << 5 << 3 << 6;
    QTest::newRow("dec-addsub 20 x 17") << "dec-addsub" << 20 << 17 << 7;
    QTest::newRow("dec-muldiv 10 x 4") << "dec-muldiv" << 10 << 4 << 8;
    QTest::newRow("dec-mixed 5 x 30") << "dec-mixed" << 5 << 30 << 9;
    QTest::newRow("int-addsub 30 x 30, another seed") << "int-addsub" << 30 << 30 << 1234;
  }

  void keyListsTheBandOfEverySheet() {
    QFETCH(QString, row);
    QFETCH(int, perSheet);
    QFETCH(int, sheets);
    QFETCH(int, seed);
    ThreeRuns runs;
    PrintThreeWays(row.toStdString(), perSheet, sheets, static_cast<std::uint64_t>(seed), false,
                   runs);
    const AnswerKeyLayout key = ComputeAnswerKeyLayout(runs.withKey.page(), perSheet);
    const std::int64_t keyPages = AnswerKeyPageCount(key, sheets);
    QCOMPARE(runs.withKey.sheets.size(), static_cast<std::size_t>(sheets + keyPages));

    for (std::int64_t page = 0; page < keyPages; ++page) {
      const RecordingCanvas& keyPage =
          runs.withKey.sheets.at(static_cast<std::size_t>(sheets + page));
      std::size_t at = 0;
      std::vector<LineCall> lines;
      for (std::int32_t slot = 0; slot < key.blocksPerPage; ++slot) {
        const std::int64_t sheet = page * key.blocksPerPage + slot + 1;
        if (sheet > sheets) {
          break;
        }
        const Mark mark = ReadMark(keyPage.glyphs, at);
        QCOMPARE(mark.number, sheet);
        QCOMPARE(mark.box.top, KeyBlockTop(key, slot));
        const Band band = BandOf(runs.withAnswers.sheets.at(static_cast<std::size_t>(sheet - 1)),
                                 key.bandTop, KeyBandTop(key, slot));
        QVERIFY(!band.glyphs.empty());
        const std::vector<GlyphCall> shown(
            keyPage.glyphs.begin() + static_cast<long>(mark.end),
            keyPage.glyphs.begin() + static_cast<long>(mark.end + band.glyphs.size()));
        QCOMPARE(shown, band.glyphs);
        // Nothing of the block reaches the next one.
        for (const GlyphCall& g : shown) {
          QVERIFY(g.top >= KeyBlockTop(key, slot) && g.bottom <= KeyBlockTop(key, slot + 1));
        }
        at = mark.end + band.glyphs.size();
        lines.insert(lines.end(), band.lines.begin(), band.lines.end());
      }
      QCOMPARE(at, keyPage.glyphs.size());
      QCOMPARE(keyPage.lines, lines);
      for (const GlyphCall& g : keyPage.glyphs) {
        QVERIFY(g.bottom <= key.band.pageHeight - key.band.sideMargin);
      }
    }
  }

  // The pupils' sheets carry their numbers 1 .. N in the header, and apart
  // from that are the sheets of a run without the key, with or without
  // answers.
  void keySheetsAreTheSheetsNumbered_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<bool>("answers");
    QTest::newRow("integers without answers") << "int-mixed" << 30 << false;
    QTest::newRow("fractions without answers") << "frac-addsub" << 10 << false;
    QTest::newRow("decimals without answers") << "dec-muldiv" << 20 << false;
    QTest::newRow("fractions with answers") << "frac-mixed" << 20 << true;
  }

  void keySheetsAreTheSheetsNumbered() {
    QFETCH(QString, row);
    QFETCH(int, perSheet);
    QFETCH(bool, answers);
    constexpr int kSheets = 12;
    ThreeRuns runs;
    PrintThreeWays(row.toStdString(), perSheet, kSheets, 99, answers, runs);
    const RecordingTarget& same = answers ? runs.withAnswers : runs.plain;
    const PageGeometry g = ComputePageGeometry(runs.withKey.page(), perSheet, answers);
    for (int sheet = 1; sheet <= kSheets; ++sheet) {
      const RecordingCanvas& numbered = runs.withKey.sheets.at(static_cast<std::size_t>(sheet - 1));
      const Mark mark = ReadMark(numbered.glyphs, 3);
      QCOMPARE(mark.number, std::int64_t{sheet});
      // At the header's left, clear of 名前 (the first glyph).
      QCOMPARE(mark.box.left, g.sideMargin);
      QVERIFY(mark.box.right < numbered.glyphs.at(0).left);
      QVERIFY(mark.box.bottom < g.problemTop);
      const RecordingCanvas rest = WithoutMark(numbered);
      const RecordingCanvas& expected = same.sheets.at(static_cast<std::size_t>(sheet - 1));
      QCOMPARE(rest.glyphs, expected.glyphs);
      QCOMPARE(rest.lines, expected.lines);
    }
  }

  // As many blocks to a page as fit between the margins, and the pages that
  // N sheets need: one, a full page, one more, a class of 30.
  void keyPagesAreWhatTheLayoutSays_data() {
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("sheetsFromFull");  // sheets = blocks per page + this
    QTest::addColumn<int>("sheets");          // or this, when not 0
    QTest::addColumn<int>("pages");           // -1: one per full page
    for (const int perSheet : {5, 10, 20, 30}) {
      const QByteArray count = QByteArray::number(perSheet);
      QTest::addRow("%s per sheet, 1 sheet", count.data()) << perSheet << 0 << 1 << 1;
      QTest::addRow("%s per sheet, a full page", count.data()) << perSheet << 0 << 0 << 1;
      QTest::addRow("%s per sheet, one more", count.data()) << perSheet << 1 << 0 << 2;
      QTest::addRow("%s per sheet, 30 sheets", count.data()) << perSheet << 0 << 30 << -1;
    }
  }

  void keyPagesAreWhatTheLayoutSays() {
    QFETCH(int, perSheet);
    QFETCH(int, sheetsFromFull);
    QFETCH(int, sheets);
    QFETCH(int, pages);
    const PageSize paper{4800, 6800};
    const AnswerKeyLayout key = ComputeAnswerKeyLayout(paper, perSheet);
    // Exactly as many as fit: one more block would cross the bottom margin.
    const std::int32_t bottom = key.band.pageHeight - key.band.sideMargin;
    QVERIFY(KeyBlockTop(key, key.blocksPerPage) <= bottom);
    QVERIFY(KeyBlockTop(key, key.blocksPerPage + 1) > bottom);
    if (sheets == 0) {
      sheets = key.blocksPerPage + sheetsFromFull;
    }
    if (pages < 0) {
      pages = (sheets + key.blocksPerPage - 1) / key.blocksPerPage;
    }
    QCOMPARE(AnswerKeyPageCount(key, sheets), std::int64_t{pages});

    Fixture f;
    FillNumberedRows(*f.store, 200);
    Settings settings = Sheets(sheets, perSheet);
    settings.answerKey = true;
    PageCounter counter;
    auto ctx = f.context(&counter);
    const PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), settings, ctx);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(outcome.keyPages, std::int64_t{pages});
    QCOMPARE(outcome.keyPagesPrinted, std::int64_t{pages});
    QCOMPARE(f.target.sheets.size(), static_cast<std::size_t>(sheets + pages));
    // The progress counts the key's pages with the sheets.
    QCOMPARE(counter.begun, std::int64_t{sheets + pages});
    QCOMPARE(counter.calls.size(), static_cast<std::size_t>(sheets + pages));
    QCOMPARE(counter.calls.back(),
             (std::pair<std::int64_t, std::int64_t>{sheets + pages, sheets + pages}));
    // The last page holds the sheets left over.
    std::int64_t marks = 0;
    for (const GlyphCall& g : f.target.sheets.back().glyphs) {
      marks += g.k == glyph::kAnswerBox ? 1 : 0;
    }
    QCOMPARE(marks, std::int64_t{sheets} - std::int64_t{pages - 1} * key.blocksPerPage);
  }

  // Runs with and without the key, stopped, failed or whole, leave the
  // table, its counters and the random source as the generator left them.
  void everyRunLeavesTheSetAsItWas() {
    Workbench workbench;
    // Products and quotients up to 10: a set smaller than a sheet, which the
    // sheets walk round many times.
    PressRequest request{RowId::IntegerMulDiv, Sheets(4, 30), 5};
    request.settings.maxInteger = 10;
    workbench.generate(request);
    const std::string set = workbench.setAsCsv();
    const std::int32_t rowCount = workbench.store().rowCount;
    const std::int32_t problemCount = workbench.problemCount();
    const std::uint64_t draws = workbench.random().drawCount();
    QVERIFY(problemCount > 1 && problemCount < 30);
    RandomSource source = workbench.random();

    for (const bool key : {false, true}) {
      request.settings.answerKey = key;
      RecordingTarget whole;
      QCOMPARE(workbench.print(request, whole).result, PrintResult::Printed);
      PageCounter stop(2);
      RecordingTarget stopped;
      QCOMPARE(workbench.print(request, stopped, &stop).result, PrintResult::Stopped);
      RecordingTarget failed;
      failed.failAt(RecordingTarget::Step::EndSheet, 3);
      QCOMPARE(workbench.print(request, failed).result, PrintResult::PrinterFailed);
      QCOMPARE(workbench.setAsCsv(), set);
      QCOMPARE(workbench.store().rowCount, rowCount);
      QCOMPARE(workbench.problemCount(), problemCount);
      QCOMPARE(workbench.random().drawCount(), draws);
    }
    // The source's state too: its next draws are those of a copy taken
    // before the runs.
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(workbench.random().RandomBelow(1 << 30), source.RandomBelow(1 << 30));
    }
  }

  // Stopped or failed among the key's pages: the sheets went out, the key
  // only in part, and the outcome says which.
  void keyPagesStopAndFailLikeSheets() {
    const AnswerKeyLayout key = ComputeAnswerKeyLayout({4800, 6800}, 30);
    const std::int32_t sheets = 2 * key.blocksPerPage + 1;  // three key pages
    Settings settings = Sheets(sheets, 30);
    settings.answerKey = true;

    Fixture stopped;
    FillNumberedRows(*stopped.store, 100);
    PageCounter stopAfterFirstKeyPage(sheets + 1);
    auto stopCtx = stopped.context(&stopAfterFirstKeyPage);
    PrintOutcome outcome = PrintSet(RowOf(RowId::IntegerAddSub), settings, stopCtx);
    QCOMPARE(outcome.result, PrintResult::Stopped);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(outcome.keyPages, std::int64_t{3});
    QCOMPARE(outcome.keyPagesPrinted, std::int64_t{1});
    QVERIFY(stopped.target.abandoned);

    Fixture failed;
    FillNumberedRows(*failed.store, 100);
    failed.target.failAt(RecordingTarget::Step::EndSheet, sheets + 3);
    auto failCtx = failed.context();
    outcome = PrintSet(RowOf(RowId::IntegerAddSub), settings, failCtx);
    QCOMPARE(outcome.result, PrintResult::PrinterFailed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(outcome.keyPagesPrinted, std::int64_t{2});
    QCOMPARE(failed.mark.marks.back(), StatusMark::Idle);
  }
};

QTEST_GUILESS_MAIN(TestPrintRun)
#include "tst_printrun.moc"
