// The PDF target: one page per sheet, the whole page printable at 600 dpi,
// ink where the canvas put it, and a file that cannot be written reported
// before anything is drawn; the same document in memory as in a file, and
// nothing handed on by a sink of a run that failed.

#include <QtTest>

#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "FileSink.h"
#include "FilledGlyphs.h"
#include "GlyphPainting.h"
#include "GlyphTable.h"
#include "PdfProbe.h"
#include "PdfTarget.h"
#include "SheetMarks.h"

using namespace torimoa;
using torimoa::test::DrawSheetMarks;
using torimoa::test::InkBounds;
using torimoa::test::InkIn;
using torimoa::test::PrintSheets;
using torimoa::test::RasterisePage;
using torimoa::test::ReadPdfInfo;

namespace {

// A PDF written into `file` safely, on paper of `page`.
PdfTarget FilePdf(const QString& file, const QPageSize& page, const GlyphTable& table,
                  std::int64_t mostBytes = kMostPdfBytes) {
  return {std::make_unique<FileSink>(file.toStdString()), PointsOf(page), table, mostBytes};
}

// A sink that fails at one step, in its own words, and tells what was asked
// of it.
class FailingSink final : public DocumentSink {
 public:
  enum class Step { None, Open, Write, Commit };
  FailingSink(Step step, std::string reason, std::int64_t writesBeforeFailing = 0)
      : step_(step), reason_(std::move(reason)), writesLeft_(writesBeforeFailing) {}

  std::string name() const override { return "failing.pdf"; }
  bool open() override {
    opened = true;
    return fail(Step::Open);
  }
  bool write(std::string_view bytes) override {
    if (step_ == Step::Write && writesLeft_-- <= 0) {
      return fail(Step::Write);
    }
    ++writes;
    written += static_cast<std::int64_t>(bytes.size());
    return true;
  }
  bool commit() override {
    committed = fail(Step::Commit);
    return committed;
  }
  void abandon() override { abandoned = true; }
  std::string failure() const override { return failed_ ? reason_ : std::string(); }

  bool opened = false;
  bool committed = false;
  bool abandoned = false;
  std::int64_t writes = 0;
  std::int64_t written = 0;  // bytes

 private:
  bool fail(Step step) {
    failed_ = failed_ || step == step_;
    return step != step_;
  }
  Step step_;
  std::string reason_;
  std::int64_t writesLeft_;
  bool failed_ = false;
};

}  // namespace

class PdfTargetTest : public QObject {
  Q_OBJECT

  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();
  QTemporaryDir dir_;
  qint64 threeSheets_ = 0;  // bytes of three sheets of marks

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    const QString file = dir_.filePath(QStringLiteral("three.pdf"));
    PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
    QVERIFY(PrintSheets(target, 3).ok());
    threeSheets_ = QFileInfo(file).size();
    QVERIFY(threeSheets_ > 1000);
  }

  void onePagePerSheet_data() {
    QTest::addColumn<int>("sheets");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("twelve") << 12;
  }

  void onePagePerSheet() {
    QFETCH(int, sheets);
    const QString file = dir_.filePath(QStringLiteral("sheets-%1.pdf").arg(sheets));
    PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
    QVERIFY(PrintSheets(target, sheets).ok());
    QCOMPARE(ReadPdfInfo(file).pages, sheets);
  }

  void wholePageAt600Dpi_data() {
    QTest::addColumn<QPageSize>("page");
    QTest::addColumn<QSizeF>("points");  // the page as PDF readers see it, 1/72 inch
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QSizeF(595, 842);
    QTest::newRow("JIS B5") << QPageSize(QPageSize::JisB5) << QSizeF(516, 729);
    QTest::newRow("A3") << QPageSize(QPageSize::A3) << QSizeF(842, 1191);
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << QSizeF(612, 792);
    QTest::newRow("Legal") << QPageSize(QPageSize::Legal) << QSizeF(612, 1008);
  }

  void wholePageAt600Dpi() {
    QFETCH(QPageSize, page);
    QFETCH(QSizeF, points);
    const QString file = dir_.filePath(QStringLiteral("size.pdf"));
    PdfTarget target = FilePdf(file, page, table_);
    QVERIFY(target.prepare().ok());
    const PageSize size = target.pageSize();
    // The whole page, no margin: 600 device pixels per inch, to within the
    // rounding of a point to whole pixels.
    QVERIFY2(qAbs(size.width - points.width() * 600 / 72) < 1.0 &&
                 qAbs(size.height - points.height() * 600 / 72) < 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width).arg(size.height)));
    // What a face computes a run's pages for without making a PDF.
    const PageSize computed =
        PdfPagePixels({qRound(points.width()), qRound(points.height())});
    QCOMPARE(computed.width, size.width);
    QCOMPARE(computed.height, size.height);
    QVERIFY(target.beginSheet(1, 1).ok());
    QVERIFY(target.endSheet().ok());
    QCOMPARE(ReadPdfInfo(file).pageSizePoints, points);
  }

  void inkWhereTheCanvasDrew() {
    const QString file = dir_.filePath(QStringLiteral("ink.pdf"));
    PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
    QVERIFY(PrintSheets(target, 3).ok());
    for (int sheet = 1; sheet <= 3; ++sheet) {
      const QImage page = RasterisePage(file, sheet, 150);
      QVERIFY(!page.isNull());
      for (int i = 0; i < 4; ++i) {
        // Bar i: device y 1000 + 300 i, x 1000 to 2000, rendered at a quarter.
        const QRect bar(250 + 10, 250 + i * 75 - 1, 230, 3);
        if (i < sheet) {
          QVERIFY2(InkIn(page, bar) > 300,
                   qPrintable(QStringLiteral("sheet %1 bar %2").arg(sheet).arg(i)));
        } else {
          QCOMPARE(InkIn(page, bar), 0);
        }
      }
      QCOMPARE(InkIn(page, QRect(0, 0, page.width(), 235)), 0);
      QCOMPARE(InkIn(page, QRect(0, 0, 240, page.height())), 0);
      QCOMPARE(InkIn(page, QRect(510, 0, page.width(), page.height())), 0);
    }
  }

  void unwritablePathIsReportedBeforeDrawing_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("missing folder") << dir_.filePath(QStringLiteral("no/such/folder/x.pdf"));
    QTest::newRow("a folder") << dir_.path();
    QTest::newRow("folder is a file") << dir_.filePath(QStringLiteral("plain.txt/x.pdf"));
    QTest::newRow("kernel file system") << QStringLiteral("/proc/torimoa.pdf");
  }

  void unwritablePathIsReportedBeforeDrawing() {
    QFETCH(QString, file);
    QFile plain(dir_.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
    const TargetStatus status = target.prepare();
    QVERIFY(!status.ok());
    QVERIFY(status.reason.find('\n') == std::string::npos);
    QCOMPARE(target.name(), file.toStdString());
  }

  void stoppedRunKeepsTheOldFile() {
    const QString file = dir_.filePath(QStringLiteral("old.pdf"));
    {
      QFile old(file);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("what was there before");
    }
    {
      PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
      QVERIFY(target.prepare().ok());
      QVERIFY(target.beginSheet(1, 2).ok());
      DrawSheetMarks(target.canvas(), 1);
      QVERIFY(target.endSheet().ok());
      QVERIFY(target.beginSheet(2, 2).ok());
      target.abandon();
    }
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("what was there before"));
    // Nor is a temporary file left beside it.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("old.pdf*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.pdf")});
  }

  // Glyphs land in their rectangles, stretched as asked, whether a file
  // carries the strokes on its page (one or two sheets) or shares them as
  // forms (three or more); compared with the same glyphs painted on an image.
  void glyphsFillTheirRectangles_data() {
    QTest::addColumn<int>("sheets");
    QTest::newRow("strokes on the page") << 1;
    QTest::newRow("shared forms") << 3;
  }

  void glyphsFillTheirRectangles() {
    QFETCH(int, sheets);
    // Device pixels at 600 dpi; rendered at 150 dpi, a quarter of that.
    struct Placed {
      int k = 0;
      QRect rect;
    };
    const std::array<Placed, 5> placed{{
        {8, QRect(400, 400, 360, 520)},                    // a digit at its own proportions
        {glyph::kPlus, QRect(1200, 400, 1200, 260)},       // stretched wide and flat
        {glyph::Circled(27), QRect(400, 1400, 200, 600)},  // narrow and tall
        {glyph::kAnswerBox, QRect(1000, 1400, 1600, 800)},
        {glyph::kNameLabel, QRect(2800, 400, 1000, 400)},
    }};
    const QString file = dir_.filePath(QStringLiteral("glyphs-%1.pdf").arg(sheets));
    {
      PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
      QVERIFY(target.prepare().ok());
      for (int sheet = 1; sheet <= sheets; ++sheet) {
        QVERIFY(target.beginSheet(sheet, sheets).ok());
        for (const Placed& p : placed) {
          const QRect& r = p.rect;
          target.canvas().drawGlyph(p.k, r.left(), r.top(), r.left() + r.width(),
                                    r.top() + r.height());
        }
        QVERIFY(target.endSheet().ok());
      }
    }
    const QImage page = RasterisePage(file, sheets, 150);
    QVERIFY(!page.isNull());
    for (const Placed& p : placed) {
      const QRect quarter(p.rect.left() / 4, p.rect.top() / 4, p.rect.width() / 4,
                          p.rect.height() / 4);
      // The same glyph painted into the same quarter-size rectangle.
      QImage expected(quarter.size(), QImage::Format_Grayscale8);
      expected.fill(Qt::white);
      {
        QPainter painter(&expected);
        DrawGlyph(painter, table_, p.k, 0, 0, quarter.width(), quarter.height());
      }
      const QRect want = InkBounds(expected).translated(quarter.topLeft());
      const QRect got = InkBounds(page.copy(quarter.adjusted(-8, -8, 8, 8)))
                            .translated(quarter.topLeft() - QPoint(8, 8));
      QVERIFY2(!want.isNull() && !got.isNull(), qPrintable(QString::number(p.k)));
      // Within a rendered pixel or two on every side.
      QVERIFY2(qAbs(got.left() - want.left()) <= 2 && qAbs(got.right() - want.right()) <= 2 &&
                   qAbs(got.top() - want.top()) <= 2 && qAbs(got.bottom() - want.bottom()) <= 2,
               qPrintable(QStringLiteral("glyph %1: ink %2,%3 %4x%5, expected %6,%7 %8x%9")
                              .arg(p.k)
                              .arg(got.x())
                              .arg(got.y())
                              .arg(got.width())
                              .arg(got.height())
                              .arg(want.x())
                              .arg(want.y())
                              .arg(want.width())
                              .arg(want.height())));
      const int inkWant = InkIn(expected, expected.rect());
      const int inkGot = InkIn(page, quarter);
      QVERIFY2(qAbs(inkGot - inkWant) <= inkWant / 4 + 10,
               qPrintable(QStringLiteral("glyph %1: %2 ink pixels, expected about %3")
                              .arg(p.k)
                              .arg(inkGot)
                              .arg(inkWant)));
    }
    // Nothing anywhere else on the page.
    int outside = InkIn(page, page.rect());
    for (const Placed& p : placed) {
      outside -= InkIn(page, QRect(p.rect.left() / 4 - 8, p.rect.top() / 4 - 8,
                                   p.rect.width() / 4 + 16, p.rect.height() / 4 + 16));
    }
    QCOMPARE(outside, 0);
  }

  // A file that would grow past what its cross-reference table can address
  // (here a small limit in its place) stops the run with the reason, and
  // leaves no file, finished or temporary; a file that was there stays as it
  // was. A limit of exactly the file's size is no obstacle.
  void fileOverItsLimitIsRefused_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("within the header") << qint64{10} << false;
    QTest::newRow("within the first page") << qint64{100} << false;
    QTest::newRow("near the end") << threeSheets_ - 600 << false;
    QTest::newRow("one byte short") << threeSheets_ - 1 << false;
    QTest::newRow("one byte short, over an old file") << threeSheets_ - 1 << true;
    QTest::newRow("exactly the file") << threeSheets_ << false;
  }

  void fileOverItsLimitIsRefused() {
    QFETCH(qint64, limit);
    QFETCH(bool, oldFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("limited.pdf"));
    if (oldFile) {
      QFile old(file);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("what was there before");
    }
    TargetStatus status;
    {
      PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_, limit);
      status = PrintSheets(target, 3);
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (limit >= threeSheets_) {
      QVERIFY2(status.ok(), status.reason.c_str());
      QCOMPARE(QFileInfo(file).size(), threeSheets_);
      QCOMPARE(left, QStringList{QStringLiteral("limited.pdf")});
      return;
    }
    const QString grouped = QLocale(QLocale::English).toString(limit);
    QCOMPARE(QString::fromStdString(status.reason),
             QStringLiteral("the PDF would grow past %1 bytes, more than its cross-reference "
                            "table can address; print fewer sheets")
                 .arg(grouped));
    if (oldFile) {
      QFile old(file);
      QVERIFY(old.open(QIODevice::ReadOnly));
      QCOMPARE(old.readAll(), QByteArray("what was there before"));
      QCOMPARE(left, QStringList{QStringLiteral("limited.pdf")});
    } else {
      QCOMPARE(left, QStringList());
    }
  }

  void noSheetsWritesNoFile() {
    const QString file = dir_.filePath(QStringLiteral("none.pdf"));
    {
      PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
      QVERIFY(target.prepare().ok());
    }
    QVERIFY(!QFile::exists(file));
  }
  // Where the bytes go is the only difference: the document a run leaves in
  // memory is the file's, byte for byte, with the strokes on the pages and
  // with shared forms.
  void memoryHoldsTheFilesDocument_data() {
    QTest::addColumn<int>("sheets");
    QTest::newRow("strokes on the page") << 2;
    QTest::newRow("shared forms") << 3;
  }

  void memoryHoldsTheFilesDocument() {
    QFETCH(int, sheets);
    const QString file = dir_.filePath(QStringLiteral("same-%1.pdf").arg(sheets));
    {
      PdfTarget target = FilePdf(file, QPageSize(QPageSize::A4), table_);
      QVERIFY(PrintSheets(target, sheets).ok());
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray fromFile = written.readAll();

    QVERIFY(PointsOf(QPageSize(QPageSize::A4)) == kA4Points);
    auto memory = std::make_unique<MemorySink>("sheets.pdf");
    const MemorySink& bytes = *memory;
    PdfTarget target(std::move(memory), kA4Points, table_);
    QCOMPARE(target.name(), std::string("sheets.pdf"));
    QVERIFY(PrintSheets(target, sheets).ok());
    QCOMPARE(QByteArray::fromStdString(bytes.bytes()), fromFile);
    QCOMPARE(ReadPdfInfo(file).pages, sheets);
  }

  // Memory holds a document only once its last sheet is done: nothing while
  // the run goes on, nothing after it was abandoned; the same target then
  // makes a whole document.
  void memoryKeepsNothingOfAnUnfinishedRun() {
    auto memory = std::make_unique<MemorySink>();
    const MemorySink& bytes = *memory;
    PdfTarget target(std::move(memory), kA4Points, table_);
    QVERIFY(target.prepare().ok());
    QVERIFY(target.beginSheet(1, 2).ok());
    DrawSheetMarks(target.canvas(), 1);
    QVERIFY(target.endSheet().ok());
    QVERIFY(bytes.bytes().empty());
    QVERIFY(target.beginSheet(2, 2).ok());
    target.abandon();
    QVERIFY(bytes.bytes().empty());

    QVERIFY(PrintSheets(target, 2).ok());
    const std::string& document = bytes.bytes();
    QVERIFY(document.starts_with("%PDF-1.4\n"));
    QVERIFY(document.ends_with("%%EOF\n"));
  }

  // Past its limit in memory as in a file: the reason, and nothing kept.
  void memoryOverItsLimitKeepsNothing() {
    auto memory = std::make_unique<MemorySink>();
    const MemorySink& bytes = *memory;
    PdfTarget target(std::move(memory), kA4Points, table_, threeSheets_ - 1);
    const TargetStatus status = PrintSheets(target, 3);
    QVERIFY(!status.ok());
    QVERIFY2(status.reason.starts_with("the PDF would grow past "), status.reason.c_str());
    QVERIFY(bytes.bytes().empty());
  }

  // A sink that fails stops the run in its own words (what the system said),
  // or as "cannot be written" when it has none; whatever it took is dropped
  // and nothing is committed. `midway`: the write that fails is half-way
  // through the document.
  void sinkFailuresStopTheRunInTheSinksWords_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("midway");
    QTest::addColumn<bool>("atPrepare");
    const auto open = int(FailingSink::Step::Open);
    const auto write = int(FailingSink::Step::Write);
    const auto commit = int(FailingSink::Step::Commit);
    const QString full = QStringLiteral("write: No space left on device");
    QTest::newRow("cannot open") << open << QStringLiteral("open: Permission denied") << false
                                 << true;
    QTest::newRow("cannot open, no words") << open << QString() << false << true;
    QTest::newRow("the header") << write << full << false << true;
    QTest::newRow("half-way") << write << full << true << false;
    QTest::newRow("half-way, no words") << write << QString() << true << false;
    QTest::newRow("the commit") << commit << QStringLiteral("rename: Read-only file system")
                                << false << false;
    QTest::newRow("the commit, no words") << commit << QString() << false << false;
  }

  void sinkFailuresStopTheRunInTheSinksWords() {
    QFETCH(int, step);
    QFETCH(QString, words);
    QFETCH(bool, midway);
    QFETCH(bool, atPrepare);
    std::int64_t writesBefore = 0;
    if (midway) {
      auto counting = std::make_unique<FailingSink>(FailingSink::Step::None, std::string());
      const FailingSink& count = *counting;
      PdfTarget whole(std::move(counting), kA4Points, table_);
      QVERIFY(PrintSheets(whole, 3).ok());
      QVERIFY2(count.writes > 10, qPrintable(QString::number(count.writes)));
      writesBefore = count.writes / 2;
    }
    auto failing = std::make_unique<FailingSink>(static_cast<FailingSink::Step>(step),
                                                 words.toStdString(), writesBefore);
    const FailingSink& sink = *failing;
    PdfTarget target(std::move(failing), kA4Points, table_);
    QCOMPARE(target.prepare().ok(), !atPrepare);
    const TargetStatus status = PrintSheets(target, 3);
    QVERIFY(!status.ok());
    QCOMPARE(QString::fromStdString(status.reason),
             words.isEmpty() ? QStringLiteral("cannot be written") : words);
    QVERIFY(sink.opened);
    QVERIFY(sink.abandoned);
    QVERIFY(!sink.committed);
    if (step == int(FailingSink::Step::Open)) {
      QCOMPARE(sink.written, 0);
    }
  }
};

QTEST_MAIN(PdfTargetTest)
#include "tst_pdftarget.moc"
