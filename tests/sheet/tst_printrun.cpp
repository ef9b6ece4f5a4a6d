// The print run frame on a recording target: sheets, the cursor and its
// reshuffle, answers, the status mark and the faults.

#include <QtTest>

#include <memory>

#include "MarkLog.h"

#include "AnswerKey.h"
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
    store.table.row(n) = {n, 0, 1, kBlankMarker, 0, 1, 11, 1, 0, 1, n + 1, 0, 1, 15, 0, 0};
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
  Workbench workbench;
  workbench.setFixedSeed(seed);
  const GeneratorRow& row = *FindGeneratorRow(rowName);
  Settings settings = Sheets(sheets, perSheet);
  workbench.generate(row, settings);
  const SetSnapshot start = workbench.snapshot();
  settings.answers = true;
  QCOMPARE(workbench.print(row.kind, settings, runs.withAnswers).result, PrintResult::Printed);
  workbench.restore(start);
  settings.answers = keyWithAnswers;
  settings.answerKey = true;
  QCOMPARE(workbench.print(row.kind, settings, runs.withKey).result, PrintResult::Printed);
  workbench.restore(start);
  settings.answers = false;
  settings.answerKey = false;
  QCOMPARE(workbench.print(row.kind, settings, runs.plain).result, PrintResult::Printed);
}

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
          call.top >= g.pageHeight - g.bottomBand) {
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
      QVERIFY(call.bottom <= pg.pageHeight - pg.bottomBand + pg.glyphHeight);
    }
  }

  void everySheetStartsWithTheHeader() {
    Fixture f;
    FillNumberedRows(*f.store, 12);
    auto ctx = f.context();
    PrintSet(NumberKind::Decimal, Sheets(3, 5), ctx);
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
      point = point || g.k == glyph::kDecimalPoint;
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
    const PrintOutcome outcome = PrintSet(NumberKind::Integer, settings, ctx);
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

  // The key walks a copy of the set: the run leaves the table, its cursor
  // and the random source as a run without the key leaves them.
  void keyLeavesTheSetAsTheSheetsLeaveIt() {
    Fixture plain;
    Fixture keyed;
    for (Fixture* f : {&plain, &keyed}) {
      FillNumberedRows(*f->store, 13);  // reshuffles every 12 cells
      f->random.seed(5);
      f->random.resetDrawCount();
    }
    auto plainCtx = plain.context();
    PrintSet(NumberKind::Integer, Sheets(4, 10), plainCtx);
    Settings settings = Sheets(4, 10);
    settings.answerKey = true;
    auto keyedCtx = keyed.context();
    QCOMPARE(PrintSet(NumberKind::Integer, settings, keyedCtx).result, PrintResult::Printed);
    QCOMPARE(keyed.store->rowCount, plain.store->rowCount);
    QCOMPARE(keyed.random.drawCount(), plain.random.drawCount());
    for (std::int32_t n = 1; n <= 13; ++n) {
      QVERIFY(keyed.store->table.row(n) == plain.store->table.row(n));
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
    PrintOutcome outcome = PrintSet(NumberKind::Integer, settings, stopCtx);
    QCOMPARE(outcome.result, PrintResult::Stopped);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(outcome.keyPages, std::int64_t{3});
    QCOMPARE(outcome.keyPagesPrinted, std::int64_t{1});
    QVERIFY(stopped.target.abandoned);

    Fixture failed;
    FillNumberedRows(*failed.store, 100);
    failed.target.failAt(RecordingTarget::Step::EndSheet, sheets + 3);
    auto failCtx = failed.context();
    outcome = PrintSet(NumberKind::Integer, settings, failCtx);
    QCOMPARE(outcome.result, PrintResult::PrinterFailed);
    QCOMPARE(outcome.sheetsPrinted, std::int64_t{sheets});
    QCOMPARE(outcome.keyPagesPrinted, std::int64_t{2});
    QCOMPARE(failed.mark.marks.back(), StatusMark::Idle);
  }
};

QTEST_GUILESS_MAIN(TestPrintRun)
#include "tst_printrun.moc"
