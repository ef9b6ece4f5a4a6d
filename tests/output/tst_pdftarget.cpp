// The PDF target: one page per sheet, the whole page printable at 600 dpi,
// ink where the canvas put it, and a file that cannot be written reported
// before anything is drawn.

#include <QtTest>

#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <array>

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
    PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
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
    PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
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
    PdfTarget target(file.toStdString(), page, table_);
    QVERIFY(target.prepare().ok());
    const PageSize size = target.pageSize();
    // The whole page, no margin: 600 device pixels per inch, to within the
    // rounding of a point to whole pixels.
    QVERIFY2(qAbs(size.width - points.width() * 600 / 72) < 1.0 &&
                 qAbs(size.height - points.height() * 600 / 72) < 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width).arg(size.height)));
    QVERIFY(target.beginSheet(1, 1).ok());
    QVERIFY(target.endSheet().ok());
    QCOMPARE(ReadPdfInfo(file).pageSizePoints, points);
  }

  void inkWhereTheCanvasDrew() {
    const QString file = dir_.filePath(QStringLiteral("ink.pdf"));
    PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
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
    PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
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
      PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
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
      int k;
      QRect rect;
    };
    const std::array<Placed, 5> placed{{
        {8, QRect(400, 400, 360, 520)},                    // a digit at its own proportions
        {glyph::kPlus, QRect(1200, 400, 1200, 260)},        // stretched wide and flat
        {glyph::Circled(27), QRect(400, 1400, 200, 600)},  // narrow and tall
        {glyph::kAnswerBox, QRect(1000, 1400, 1600, 800)},
        {glyph::kNameLabel, QRect(2800, 400, 1000, 400)},
    }};
    const QString file = dir_.filePath(QStringLiteral("glyphs-%1.pdf").arg(sheets));
    {
      PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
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
      PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_, limit);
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
      PdfTarget target(file.toStdString(), QPageSize(QPageSize::A4), table_);
      QVERIFY(target.prepare().ok());
    }
    QVERIFY(!QFile::exists(file));
  }
};

QTEST_MAIN(PdfTargetTest)
#include "tst_pdftarget.moc"
