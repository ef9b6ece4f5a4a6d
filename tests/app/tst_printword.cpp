// torimoa print as a user meets it: the real executable printing through a
// real CUPS server (the `cups` fixture) into cups-pdf, and into PDF files.
// Where ink must be and must not be is worked out from the page geometry of
// the queue's printable area, not from fixed pixels.

#include <QtTest>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <array>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "AnswerKey.h"
#include "CupsTestServer.h"
#include "FolderFiles.h"
#include "PageGeometry.h"
#include "PdfProbe.h"
#include "RunTorimoa.h"
#include "SilentServer.h"

using namespace torimoa;
using torimoa::test::AllEntries;
using torimoa::test::CheckUsageError;
using torimoa::test::Contents;
using torimoa::test::CupsTestServer;
using torimoa::test::InkIn;
using torimoa::test::Outcome;
using torimoa::test::RasterisePage;
using torimoa::test::ReadPdfInfo;
using torimoa::test::RunTorimoa;
using torimoa::test::WriteFile;

namespace {

constexpr int kDpi = 150;  // rendering of the printed pages; a sheet has 600

// Where the sheet's device pixels lie on the rendered page: the printable
// area of the queue's A4 page at 600 dpi, and its offset from the paper's
// corner.
struct PrintedPage {
  QPoint offset;  // device pixels
  PageSize size;

  static PrintedPage OfQueue(const QString& queue) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    return {printer.pageLayout().paintRectPixels(600).topLeft(),
            {printer.width(), printer.height()}};
  }

  // A rectangle of the sheet (device pixels) on the rendered page.
  QRect onPage(int left, int top, int right, int bottom) const {
    const double s = kDpi / 600.0;
    const QPoint a(qRound((left + offset.x()) * s), qRound((top + offset.y()) * s));
    const QPoint b(qRound((right + offset.x()) * s), qRound((bottom + offset.y()) * s));
    return QRect(a, b - QPoint(1, 1));
  }
};

QString Describe(const QRect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Checks a sheet of fraction problems with answers, `perSheet` to the sheet.
void CheckSheetWithAnswers(const QImage& image, const PrintedPage& page, int perSheet) {
  const PageGeometry g = ComputePageGeometry(page.size, perSheet, true);
  const int h = g.glyphHeight;
  const int w = g.glyphWidth;
  const int sh = g.smallGlyphHeight;
  const int sw = g.smallGlyphWidth;
  const int middle = g.pageWidth / 2;

  auto inked = [&](const char* what, const QRect& r) {
    QVERIFY2(InkIn(image, r) > 0,
             qPrintable(QString::fromUtf8(what) + QStringLiteral(" ") + Describe(r)));
  };
  auto blank = [&](const char* what, const QRect& r) {
    QVERIFY2(InkIn(image, r) == 0,
             qPrintable(QString::fromUtf8(what) + QStringLiteral(" ") + Describe(r)));
  };

  // The name header: label left of the middle, parentheses around the right half.
  inked("name label", page.onPage(middle - g.nameWidth, g.sideMargin, middle, g.sideMargin + h));
  const int parenTop = g.sideMargin - h / 2;
  const int openLeft = middle + h / 2;
  const int closeLeft = g.pageWidth - g.sideMargin - h / 2;
  inked("opening parenthesis", page.onPage(openLeft, parenTop, openLeft + h / 3, parenTop + 2 * h));
  inked("closing parenthesis",
        page.onPage(closeLeft, parenTop, closeLeft + h / 3, parenTop + 2 * h));
  blank("inside the name parentheses",
        page.onPage(openLeft + h / 3 + h / 4, parenTop, closeLeft - h / 4, parenTop + 2 * h));
  blank("above the header", page.onPage(0, 0, g.pageWidth, parenTop - h / 4));

  for (int column = 1; column <= g.columnCount; ++column) {
    for (int row = 1; row <= g.rowsPerColumn; ++row) {
      const int left = CellLeft(g, column);
      const int digitTop = DigitTop(g, row);
      inked("circled number", page.onPage(left, digitTop, left + w, digitTop + h));
      // The answer slot: its small circled number, then the value.
      const int a = AnswerTop(g, column);
      const int slot = AnswerLeft(g, row);
      const int y = a + sh - sh / 2;
      inked("answer's circled number", page.onPage(slot, y, slot + (w * 8) / 10, y + (h * 8) / 10));
      const int value = slot + w + sw / 4;
      inked("answer value", page.onPage(value, a, value + 4 * sw, a + 2 * sh + sh / 2));
    }
  }
  // Left of the cells and between the last problem row and the answer band.
  blank("left margin", page.onPage(0, g.problemTop, g.sideMargin - w / 2, g.pageHeight));
  const int lastRowBottom = RowTop(g, g.rowsPerColumn) + 3 * h;
  blank("between problems and answers",
        page.onPage(0, lastRowBottom, g.pageWidth, AnswerTop(g, 1) - sh / 2));
}

const QByteArray kOld = "what was there before";

// Whether process `pid` has a file open for writing in `folder` (a file
// being written there, named or not).
bool WritesInto(qint64 pid, const QString& folder) {
  const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
  const QByteArray inFolder = QFile::encodeName(folder) + '/';
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(fds.constData()), &closedir);
  while (dir) {
    const dirent* entry = readdir(dir.get());
    if (entry == nullptr) {
      break;
    }
    std::array<char, 4096> to{};
    const QByteArray link = fds + '/' + entry->d_name;
    const ssize_t length = readlink(link.constData(), to.data(), to.size() - 1);
    if (length > 0 && QByteArray(to.data(), length).startsWith(inFolder)) {
      return true;
    }
  }
  return false;
}

QByteArray SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "SIGHUP";
  }
}

// The jobs waiting in `queue`.
int QueuedJobs(const QString& queue) {
  const auto jobs = CupsTestServer::run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
  return jobs ? static_cast<int>(jobs->count('\n')) : -1;
}

// Whatever a test did to `queue`: its jobs cancelled, taking and printing
// jobs again.
void ResumeQueue(const QString& queue) {
  CupsTestServer::run(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
  CupsTestServer::run(QStringLiteral("cupsaccept"), {queue});
  CupsTestServer::run(QStringLiteral("cupsenable"), {queue});
}

}  // namespace

class PrintWordTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY2(CupsTestServer::configured(), "run through CTest: needs the cups fixture");
    QVERIFY(dir_.isValid());
  }

  void init() { CupsTestServer::clearOut(); }

  void threeSheetsWithAnswersAreThreeJobs() {
    const QString queue = CupsTestServer::queue();
    const Outcome o = RunTorimoa({"print", "--row", "frac-addsub", "--per-sheet", "20", "--sheets",
                                  "3", "--answers", "--seed", "11", "--printer", queue});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());  // no progress lines: stderr is not a terminal
    QVERIFY(o.out.isEmpty());
    QVERIFY(CupsTestServer::waitUntilIdle(queue));
    const QStringList files = CupsTestServer::arrived();
    QCOMPARE(files.size(), 3);
    const PrintedPage page = PrintedPage::OfQueue(queue);
    for (const QString& file : files) {
      QCOMPARE(ReadPdfInfo(file).pages, 1);
      QCOMPARE(ReadPdfInfo(file).pageSizePoints, QSizeF(595, 842));
      const QImage image = RasterisePage(file, 1, kDpi);
      QVERIFY(!image.isNull());
      CheckSheetWithAnswers(image, page, 20);
      if (QTest::currentTestFailed()) {
        return;
      }
    }
  }

  // A class set with the answer key: a job per sheet, then a job per key
  // page; the sheets show their number and no answers, the key pages no
  // name field but the numbers of the sheets they list.
  void answerKeyPagesAreJobsOfTheirOwn() {
    const QString queue = CupsTestServer::queue();
    constexpr int kSheets = 9;
    const Outcome o =
        RunTorimoa({"print", "--row", "frac-mixed", "--per-sheet", "20", "--sheets",
                    QString::number(kSheets), "--answer-key", "--seed", "8", "--printer", queue});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    QVERIFY(CupsTestServer::waitUntilIdle(queue));
    const PrintedPage page = PrintedPage::OfQueue(queue);
    const AnswerKeyLayout key = ComputeAnswerKeyLayout(page.size, 20);
    const std::int64_t keyPages = AnswerKeyPageCount(key, kSheets);
    QVERIFY(keyPages >= 1);
    const QStringList files = CupsTestServer::arrived();
    QCOMPARE(files.size(), kSheets + static_cast<int>(keyPages));

    const PageGeometry g = ComputePageGeometry(page.size, 20, false);
    const int middle = g.pageWidth / 2;
    const QRect nameLabel =
        page.onPage(middle - g.nameWidth, g.sideMargin, middle, g.sideMargin + g.glyphHeight);
    const QRect band = page.onPage(0, g.pageHeight - g.bottomBand, g.pageWidth, g.pageHeight);
    const QRect sheetMark = page.onPage(g.sideMargin, g.sideMargin, g.sideMargin + 2 * g.glyphWidth,
                                        g.sideMargin + g.glyphHeight);
    const QRect keyMark = page.onPage(key.band.sideMargin, KeyBlockTop(key, 0),
                                      key.band.sideMargin + 2 * key.band.glyphWidth,
                                      KeyBlockTop(key, 0) + 2 * key.band.glyphHeight);
    int sheets = 0;
    int keys = 0;
    for (const QString& file : files) {
      QCOMPARE(ReadPdfInfo(file).pages, 1);
      const QImage image = RasterisePage(file, 1, kDpi);
      QVERIFY(!image.isNull());
      if (InkIn(image, nameLabel) > 0) {
        ++sheets;
        QVERIFY2(InkIn(image, sheetMark) > 0, qPrintable(file));
        QVERIFY2(InkIn(image, band) == 0, qPrintable(file));
      } else {
        ++keys;
        QVERIFY2(InkIn(image, keyMark) > 0, qPrintable(file));
      }
    }
    QCOMPARE(sheets, kSheets);
    QCOMPARE(keys, static_cast<int>(keyPages));
  }

  void sheetWithoutAnswersLeavesTheBandEmpty() {
    // Integer lines reach lowest with their boxes; no answers asked for, so
    // the default printer (the fixture's queue) gets one sheet.
    const Outcome o =
        RunTorimoa({"print", "--row", "int-addsub", "--per-sheet", "10", "--seed", "5"});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    const QStringList files = CupsTestServer::arrived();
    QCOMPARE(files.size(), 1);
    const PrintedPage page = PrintedPage::OfQueue(CupsTestServer::queue());
    const PageGeometry g = ComputePageGeometry(page.size, 10, false);
    const QImage image = RasterisePage(files[0], 1, kDpi);
    for (int row = 1; row <= 10; ++row) {
      const QRect circled = page.onPage(g.sideMargin, DigitTop(g, row), g.sideMargin + g.glyphWidth,
                                        DigitTop(g, row) + g.glyphHeight);
      QVERIFY2(InkIn(image, circled) > 0, qPrintable(Describe(circled)));
    }
    const QRect band = page.onPage(0, g.pageHeight - g.bottomBand, g.pageWidth, g.pageHeight);
    QCOMPARE(InkIn(image, band), 0);
  }

  void faultsAreOneLineAndPrintNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("mentions");
    const QString refusing = CupsTestServer::refusingQueue();
    QTest::newRow("empty integer set")
        << QStringList{"print", "--row",     "int-muldiv",           "--max-int",
                       "3",     "--printer", CupsTestServer::queue()}
        << QStringList{"no problem fits these settings", "--max-int"};
    QTest::newRow("unknown printer")
        << QStringList{"print", "--row", "int-addsub", "--printer", "no_such_printer"}
        << QStringList{"no_such_printer", CupsTestServer::queue()};
    QTest::newRow("queue refusing jobs")
        << QStringList{"print", "--row", "int-addsub", "--printer", refusing}
        << QStringList{refusing, "not accepting jobs", "the test fixture refuses jobs here"};
    QTest::newRow("unwritable PDF")
        << QStringList{"print", "--row", "dec-addsub", "--pdf", dir_.filePath("none/x.pdf")}
        << QStringList{dir_.filePath("none/x.pdf"), "cannot be written"};
  }

  void faultsAreOneLineAndPrintNothing() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, mentions);
    const Outcome o = RunTorimoa(args);
    QCOMPARE(o.exitCode, 1);
    QVERIFY(o.out.isEmpty());
    QCOMPARE(o.err.count('\n'), 1);
    for (const QString& m : mentions) {
      QVERIFY2(o.err.contains(m.toUtf8()), o.err.constData());
    }
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    QCOMPARE(CupsTestServer::arrived(), QStringList());
    QVERIFY(!QFile::exists(dir_.filePath("none/x.pdf")));
  }

  // A print server that cannot be reached is reported as such (not as a
  // missing printer), with the system's reason, whether a printer was named
  // or not.
  void withoutAPrintServerThereIsNoPrinter_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("default printer") << QStringList{"print", "--row", "int-addsub"};
    QTest::newRow("printer named")
        << QStringList{"print", "--row", "int-addsub", "--printer", "good"};
  }

  void withoutAPrintServerThereIsNoPrinter() {
    QFETCH(QStringList, args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString socket = dir_.filePath(QStringLiteral("no-server.sock"));
    env.insert(QStringLiteral("CUPS_SERVER"), socket);
    const Outcome o = RunTorimoa(args, env);
    QCOMPARE(o.exitCode, 1);
    QCOMPARE(o.err, ("torimoa print: the print server '" + socket +
                     "' cannot be reached (No such file or directory); print into a file with "
                     "--pdf FILE\n")
                        .toUtf8());
  }

  // A server that takes the connection and never answers (a laptop set up
  // for the school's print server, at home): a listener of the test's own.
  // The word gives up after the bound instead of waiting for minutes.
  void silentServerFailsWithinTheBound_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("default printer") << QStringList{"print", "--row", "int-addsub"};
    QTest::newRow("printer named")
        << QStringList{"print", "--row", "int-addsub", "--printer", "good"};
  }

  void silentServerFailsWithinTheBound() {
    QFETCH(QStringList, args);
    const test::SilentServer silent;
    QVERIFY(silent.listening());
    const QString server = QString::fromLatin1(silent.name());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), server);
    // Long enough for the old behaviour (minutes) to fail the test.
    const Outcome o = RunTorimoa(args, env, 60000);
    QVERIFY(o.finished);
    QCOMPARE(o.exitCode, 1);
    QCOMPARE(o.err, ("torimoa print: the print server '" + server +
                     "' did not answer within 5 s; print into a file with --pdf FILE\n")
                        .toUtf8());
    QVERIFY(o.out.isEmpty());
  }

  // What the print server says (a queue's name, its reject reason) is shown
  // with every control, C1 and bidirectional character escaped: the
  // terminal is never retitled, cleared or made to read backwards.
  void serverTextNeverReachesTheTerminalRaw() {
    // CUPS takes any byte above 0x7f in a name; ESC and BEL it refuses.
    const QString odd = QStringLiteral("torimoa_odd\u202e\u009b2J");
    const QString device = CupsTestServer::run(QStringLiteral("lpstat"),
                                               {QStringLiteral("-v"), CupsTestServer::queue()})
                               .value_or(QString())
                               .section(QStringLiteral(": "), 1)
                               .trimmed();
    QVERIFY(CupsTestServer::run(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), odd, QStringLiteral("-E"), QStringLiteral("-v"), device,
         QStringLiteral("-m"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")}));
    const auto remove = qScopeGuard([&odd] {
      CupsTestServer::run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), odd});
    });
    const QString reason = QStringLiteral("evil\x1b]0;PWNED\x07\x1b[2J\u009b1m\u202eoops");
    QVERIFY(CupsTestServer::run(QStringLiteral("cupsreject"), {QStringLiteral("-r"), reason, odd}));

    const auto checkClean = [](const QByteArray& err) {
      QVERIFY(err.endsWith('\n'));
      QCOMPARE(err.count('\n'), 1);
      for (const char c : err.chopped(1)) {
        const auto byte = static_cast<unsigned char>(c);
        QVERIFY2(byte >= 0x20 && byte != 0x7f, err.toHex().constData());
      }
      QVERIFY2(!err.contains("\xc2\x9b") && !err.contains("\xe2\x80\xae"), err.constData());
    };
    const Outcome refused = RunTorimoa({"print", "--row", "int-addsub", "--printer", odd});
    QCOMPARE(refused.exitCode, 1);
    checkClean(refused.err);
    QVERIFY2(
        refused.err.contains("torimoa print: printer 'torimoa_odd\\xe2\\x80\\xae\\xc2\\x9b2J'"),
        refused.err.constData());
    QVERIFY2(
        refused.err.contains("(evil\\x1b]0;PWNED\\x07\\x1b[2J\\xc2\\x9b1m\\xe2\\x80\\xaeoops)"),
        refused.err.constData());

    // The list of printers, when the one asked for is not there.
    const Outcome listed = RunTorimoa({"print", "--row", "int-addsub", "--printer", "no_such"});
    QCOMPARE(listed.exitCode, 1);
    checkClean(listed.err);
    QVERIFY2(listed.err.contains("'torimoa_odd\\xe2\\x80\\xae\\xc2\\x9b2J'"),
             listed.err.constData());
  }

  // Ctrl-C, SIGTERM and SIGHUP (a closed terminal) end a run between sheets:
  // the file asked for is as it was, nothing is left beside it or in
  // $TMPDIR (where Qt spools a printer's jobs), the status is 128 + the
  // signal's number after one line with the sheets sent.
  void interruptsLeaveNothing_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("printer");
    for (const auto& [name, number] : {std::pair{"SIGINT", SIGINT}, std::pair{"SIGTERM", SIGTERM},
                                       std::pair{"SIGHUP", SIGHUP}}) {
      QTest::addRow("%s, PDF", name) << number << false;
      QTest::addRow("%s, printer", name) << number << true;
    }
  }

  void interruptsLeaveNothing() {
    QFETCH(int, signal);
    QFETCH(bool, printer);
    QTemporaryDir folder;
    QTemporaryDir spool;
    QVERIFY(folder.isValid() && spool.isValid());
    const QString target = folder.filePath(QStringLiteral("x.pdf"));
    QVERIFY(WriteFile(target, kOld));
    const QString queue = CupsTestServer::queue();
    // A stopped queue keeps the jobs that went, so they can be counted.
    if (printer) {
      QVERIFY(CupsTestServer::run(QStringLiteral("cupsdisable"), {queue}));
    }
    const auto resume = qScopeGuard([&queue] { ResumeQueue(queue); });

    QTemporaryDir runtime;  // Qt's own folder goes here, not into $TMPDIR
    QVERIFY(runtime.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), spool.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    run.setProcessEnvironment(env);
    run.start(
        QStringLiteral(TORIMOA_EXECUTABLE),
        printer
            ? QStringList{"print", "--row", "int-addsub", "--sheets", "500", "--printer", queue}
            : QStringList{"print", "--row", "frac-mixed", "--sheets", "100000", "--pdf", target});
    QVERIFY(run.waitForStarted());
    // Under way: jobs in the queue, or the file open in the folder.
    QElapsedTimer waited;
    waited.start();
    while ((printer ? QueuedJobs(queue) < 2 : !WritesInto(run.processId(), folder.path())) &&
           run.state() == QProcess::Running && waited.elapsed() < 120000) {
      QThread::msleep(20);
    }
    QCOMPARE(run.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(run.processId()), signal), 0);
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 128 + signal);
    const QByteArray err = run.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    const QByteArray head = "torimoa print: stopped by " + SignalName(signal);
    QVERIFY2(err.startsWith(head), err.constData());
    if (printer) {
      // The queue holds every job (it is stopped): stopping takes them all
      // back, so no sheet of the run is left to print.
      QVERIFY2(err.startsWith(head + "; sheets sent: "), err.constData());
      const QList<QByteArray> words = err.mid(head.size() + 15).split(' ');
      const int sent = words.value(0).toInt();
      QVERIFY2(sent >= 2 && words.value(1) == "of" && words.value(2) == "500,", err.constData());
      QVERIFY2(err.contains(", of which " + QByteArray::number(sent) +
                            " still waiting were cancelled and 0 printed or are printing\n"),
               err.constData());
      QCOMPARE(QueuedJobs(queue), 0);
    } else {
      QVERIFY2(err.endsWith(" of 100000; '" + target.toUtf8() + "' was not written\n"),
               err.constData());
    }
    QCOMPARE(Contents(target), kOld);
    QCOMPARE(AllEntries(folder.path()), QStringList{QStringLiteral("x.pdf")});
    QCOMPARE(AllEntries(spool.path()), QStringList());
  }

  // SIGKILL cannot be caught; the unnamed temporary file goes with the
  // process all the same.
  void killedPdfRunLeavesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const int probe =
        ::open(QFile::encodeName(folder.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) {
      QSKIP("this file system has no unnamed files (O_TMPFILE)");
    }
    ::close(probe);
    const QString target = folder.filePath(QStringLiteral("x.pdf"));
    QVERIFY(WriteFile(target, kOld));
    QProcess run;
    run.start(QStringLiteral(TORIMOA_EXECUTABLE),
              {"print", "--row", "frac-mixed", "--sheets", "100000", "--pdf", target});
    QVERIFY(run.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!WritesInto(run.processId(), folder.path()) && run.state() == QProcess::Running &&
           waited.elapsed() < 120000) {
      QThread::msleep(20);
    }
    QCOMPARE(run.state(), QProcess::Running);
    // Some pages in: the file being written has a size.
    QThread::msleep(300);
    run.kill();
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Contents(target), kOld);
    QCOMPARE(AllEntries(folder.path()), QStringList{QStringLiteral("x.pdf")});
  }

  // A stopped queue takes the jobs and holds them: the run went out, so it
  // succeeds, and one line tells that nothing prints until it is resumed.
  void stoppedQueueWarnsThatTheJobsWait() {
    const QString queue = CupsTestServer::queue();
    QVERIFY(CupsTestServer::run(QStringLiteral("cupsdisable"), {queue}));
    const auto resume = qScopeGuard([&queue] { ResumeQueue(queue); });
    const Outcome o = RunTorimoa(
        {"print", "--row", "int-addsub", "--sheets", "2", "--seed", "4", "--printer", queue});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, ("torimoa print: warning: printer '" + queue +
                     "' is stopped: its 2 jobs wait in the queue until it is resumed\n")
                        .toUtf8());
    QCOMPARE(QueuedJobs(queue), 2);
  }

  // A queue closed while the run goes on: the failing submission's own
  // reason and the queue's explanation, and how many sheets went before.
  // The queue is stopped as well, so the sheets that went stay countable.
  void queueClosedDuringTheRunSaysHowManySheetsWent() {
    const QString queue = CupsTestServer::queue();
    QVERIFY(CupsTestServer::run(QStringLiteral("cupsdisable"), {queue}));
    const auto resume = qScopeGuard([&queue] { ResumeQueue(queue); });
    QProcess run;
    run.start(QStringLiteral(TORIMOA_EXECUTABLE),
              {"print", "--row", "int-addsub", "--sheets", "200", "--printer", queue});
    QElapsedTimer waited;
    waited.start();
    while (QueuedJobs(queue) < 2 && waited.elapsed() < 120000) {
      QThread::msleep(50);
    }
    QVERIFY(
        CupsTestServer::run(QStringLiteral("cupsreject"),
                            {QStringLiteral("-r"), QStringLiteral("closed for the test"), queue}));
    QVERIFY(run.waitForFinished(300000));
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(run.readAllStandardOutput().isEmpty());
    const QByteArray err = run.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    const QByteArray reason = "torimoa print: printer '" + queue.toUtf8() +
                              "': it is not accepting jobs (server-error-not-accepting-jobs) "
                              "(closed for the test); sheets sent: ";
    QVERIFY2(err.startsWith(reason), err.constData());
    const QByteArray sent = err.mid(reason.size()).trimmed();
    const int jobs = QueuedJobs(queue);
    QVERIFY(jobs >= 2 && jobs < 200);
    QCOMPARE(sent, QByteArray::number(jobs) + " of 200");
  }

  // A print server that goes away during the run: the reason says so (libcups
  // gives a broken submission only an "internal error"), with the sheets that
  // went before. A server of this test's own, so the fixture's stays.
  void serverGoneDuringTheRunSaysSo() {
    const QString fixture = QStringLiteral(TORIMOA_CUPS_FIXTURE);
    const QString run =
        QStringLiteral("/tmp/torimoa-cups-gone-%1").arg(QCoreApplication::applicationPid());
    const QString queue = QStringLiteral("torimoa_gone");
    const QString out = dir_.filePath(QStringLiteral("gone-out"));
    const QStringList where{run, queue, out};
    QCOMPARE(QProcess::execute(fixture, QStringList{"start"} + where), 0);
    const auto stop = qScopeGuard([&] {
      QProcess::execute(fixture, QStringList{"stop"} + where);
      QDir(run).removeRecursively();
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), run + QStringLiteral("/cups.sock"));
    const auto jobs = [&environment, &queue] {
      QProcess lpstat;
      lpstat.setProcessEnvironment(environment);
      lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
      return lpstat.waitForFinished(60000) ? lpstat.readAllStandardOutput().count('\n') : -1;
    };
    QProcess disable;
    disable.setProcessEnvironment(environment);
    disable.start(QStringLiteral("cupsdisable"), {queue});
    QVERIFY(disable.waitForFinished(60000) && disable.exitCode() == 0);

    QProcess print;
    print.setProcessEnvironment(environment);
    print.start(QStringLiteral(TORIMOA_EXECUTABLE),
                {"print", "--row", "int-addsub", "--sheets", "200", "--printer", queue});
    QElapsedTimer waited;
    waited.start();
    while (jobs() < 2 && waited.elapsed() < 120000) {
      QThread::msleep(50);
    }
    QCOMPARE(QProcess::execute(fixture, QStringList{"stop"} + where), 0);
    QVERIFY(print.waitForFinished(300000));
    QCOMPARE(print.exitCode(), 1);
    const QByteArray err = print.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    // Which depends on the moment the server goes: in the middle of a
    // submission, or between two, when the next one finds nobody there.
    const QByteArray head = "torimoa print: printer 'torimoa_gone': ";
    const QByteArray midJob =
        head + "the print server stopped answering (server-error-internal-error); sheets sent: ";
    const QByteArray betweenJobs =
        head +
        "the print server cannot be reached (server-error-service-unavailable); "
        "sheets sent: ";
    const QByteArray& reason = err.startsWith(midJob) ? midJob : betweenJobs;
    QVERIFY2(err.startsWith(reason), err.constData());
    const int sent = err.mid(reason.size()).split(' ').value(0).toInt();
    QVERIFY2(sent >= 2 && sent < 200, err.constData());
    QVERIFY2(err.endsWith(" of 200\n"), err.constData());
  }

  // Every paper the window offers, and the American sizes; 横 turns it.
  void pdfHasAPagePerSheet_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4 by default") << QString() << false << QSizeF(595, 842);
    QTest::newRow("B5") << "B5" << false << QSizeF(516, 729);
    QTest::newRow("A3") << "A3" << false << QSizeF(842, 1191);
    QTest::newRow("B4 (JIS)") << "B4" << false << QSizeF(729, 1032);
    QTest::newRow("A5") << "A5" << false << QSizeF(420, 595);
    QTest::newRow("Letter") << "Letter" << false << QSizeF(612, 792);
    QTest::newRow("A4 landscape") << QString() << true << QSizeF(842, 595);
    QTest::newRow("B5 landscape") << "B5" << true << QSizeF(729, 516);
    QTest::newRow("A5 landscape") << "A5" << true << QSizeF(595, 420);
  }

  void pdfHasAPagePerSheet() {
    QFETCH(QString, page);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, points);
    const QString file = dir_.filePath(QStringLiteral("sheets.pdf"));
    QStringList args{"print",    "--row", "dec-mixed", "--per-sheet", "10",
                     "--sheets", "4",     "--pdf",     file};
    if (!page.isEmpty()) {
      args << "--page" << page;
    }
    if (landscape) {
      args << "--landscape";
    }
    const Outcome o = RunTorimoa(args);
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    const auto info = ReadPdfInfo(file);
    QCOMPARE(info.pages, 4);
    QCOMPARE(info.pageSizePoints, points);
    // A PDF page is printable to its edges: the header sits at sideMargin.
    const PageSize size{qRound(points.width() * 600 / 72), qRound(points.height() * 600 / 72)};
    const PageGeometry g = ComputePageGeometry(size, 10, false);
    const PrintedPage whole{{0, 0}, size};
    const QImage image = RasterisePage(file, 4, kDpi);
    const int middle = g.pageWidth / 2;
    QVERIFY(InkIn(image, whole.onPage(middle - g.nameWidth, g.sideMargin, middle,
                                      g.sideMargin + g.glyphHeight)) > 0);
    QCOMPARE(InkIn(image, whole.onPage(0, g.pageHeight - g.bottomBand, g.pageWidth, g.pageHeight)),
             0);
    QVERIFY(CupsTestServer::arrived().isEmpty());
  }

  // The key's pages follow the 30 sheets of a class in the same file, which
  // qpdf reads without a complaint.
  void pdfHoldsTheAnswerKeyAfterTheSheets() {
    const QString file = dir_.filePath(QStringLiteral("class.pdf"));
    const Outcome o = RunTorimoa({"print", "--row", "dec-addsub", "--per-sheet", "5", "--sheets",
                                  "30", "--answer-key", "--seed", "2", "--pdf", file});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    const QSizeF points = ReadPdfInfo(file).pageSizePoints;
    const PageSize size{qRound(points.width() * 600 / 72), qRound(points.height() * 600 / 72)};
    const AnswerKeyLayout key = ComputeAnswerKeyLayout(size, 5);
    const auto keyPages = static_cast<int>(AnswerKeyPageCount(key, 30));
    QCOMPARE(ReadPdfInfo(file).pages, 30 + keyPages);
    const auto check = torimoa::test::CheckWithQpdf(file);
    QVERIFY2(check.clean, qPrintable(check.output));
    // The first key page: no name field, the mark of sheet 1 at its top left.
    const PageGeometry g = ComputePageGeometry(size, 5, false);
    const PrintedPage whole{{0, 0}, size};
    const QImage image = RasterisePage(file, 31, kDpi);
    const int middle = g.pageWidth / 2;
    QCOMPARE(InkIn(image, whole.onPage(middle - g.nameWidth, g.sideMargin, middle,
                                       g.sideMargin + g.glyphHeight)),
             0);
    QVERIFY(InkIn(image, whole.onPage(key.band.sideMargin, KeyBlockTop(key, 0),
                                      key.band.sideMargin + 2 * key.band.glyphWidth,
                                      KeyBlockTop(key, 0) + 2 * key.band.glyphHeight)) > 0);
  }

  void decimalAnswerOfZeroIsPrinted() {
    // Seed 57's first problem hides 0 (0.9 - □ = 0.9): its answer slot must
    // show a "0", not look unanswered.
    const Outcome set =
        RunTorimoa({"generate", "--row", "dec-addsub", "--per-sheet", "5", "--seed", "57"});
    QCOMPARE(set.exitCode, 0);
    const QList<QByteArray> first = set.out.left(set.out.indexOf('\n')).split(',');
    QVERIFY2(first.size() == 16 && first[7] == "0", set.out.left(200).constData());

    const QString file = dir_.filePath(QStringLiteral("zero-answer.pdf"));
    const Outcome o = RunTorimoa({"print", "--row", "dec-addsub", "--per-sheet", "5", "--answers",
                                  "--seed", "57", "--pdf", file});
    QCOMPARE(o.exitCode, 0);
    // A PDF page is printable to its edges, at 600 dpi.
    const QSizeF points = ReadPdfInfo(file).pageSizePoints;
    const PageSize size{qRound(points.width() * 600 / 72), qRound(points.height() * 600 / 72)};
    const PageGeometry g = ComputePageGeometry(size, 5, true);
    const PrintedPage whole{{0, 0}, size};
    const QImage image = RasterisePage(file, 1, kDpi);
    // The first small digit cell of slot 1's value.
    const int left = AnswerLeft(g, 1) + g.glyphWidth + g.smallGlyphWidth / 4;
    const int top = AnswerTop(g, 1) + g.smallGlyphHeight - g.smallGlyphHeight / 6;
    const QRect cell = whole.onPage(left, top, left + g.smallGlyphWidth, top + g.smallGlyphHeight);
    QVERIFY2(InkIn(image, cell) > 0, qPrintable(Describe(cell)));
  }

  void sameSeedSameSheets() {
    auto render = [this](const QString& seed, const QString& name) {
      const QString file = dir_.filePath(name);
      const Outcome o = RunTorimoa({"print", "--row", "int-mixed", "--sheets", "2", "--answers",
                                    "--seed", seed, "--pdf", file});
      return o.exitCode == 0 ? RasterisePage(file, 2, 50) : QImage();
    };
    const QImage a = render(QStringLiteral("42"), QStringLiteral("a.pdf"));
    const QImage b = render(QStringLiteral("42"), QStringLiteral("b.pdf"));
    const QImage c = render(QStringLiteral("43"), QStringLiteral("c.pdf"));
    QVERIFY(!a.isNull() && !c.isNull());
    QCOMPARE(a, b);
    QVERIFY(a != c);
  }

  // A run that would print nothing is a command line to correct, not a
  // success.
  void noSheetsIsAnError() {
    const QString file = dir_.filePath(QStringLiteral("zero.pdf"));
    const Outcome o = RunTorimoa({"print", "--row", "int-addsub", "--sheets", "0", "--pdf", file});
    CheckUsageError(o, QStringLiteral("print"), {"--sheets", "'0'"});
    QVERIFY(!QFile::exists(file));
  }

  void progressOnATerminal() {
    // `script` gives the program a terminal; its output is what the terminal showed.
    const QString file = dir_.filePath(QStringLiteral("progress.pdf"));
    const QString command = QStringLiteral("'%1' print --row int-addsub --sheets 2 --pdf '%2'")
                                .arg(QStringLiteral(TORIMOA_EXECUTABLE), file);
    QProcess script;
    script.start(QStringLiteral("script"),
                 {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    QVERIFY(script.waitForFinished(120000));
    QCOMPARE(script.exitCode(), 0);
    const QByteArray shown = script.readAllStandardOutput();
    QVERIFY2(shown.contains("sheet 1 of 2"), shown.constData());
    QVERIFY2(shown.contains("sheet 2 of 2"), shown.constData());
  }

  // Command lines only print takes apart; the errors every word and the
  // settings share are tested with the command line.
  void badCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("mentions");
    const QString queue = CupsTestServer::queue();
    QTest::newRow("page size not offered")
        << QStringList{"print", "--row", "int-addsub", "--page", "A6", "--printer", queue}
        << QStringList{"--page", "'A6'", "A4", "B4", "A5", "Legal"};
    QTest::newRow("page size in lower case")
        << QStringList{"print", "--row", "int-addsub", "--page", "a4", "--printer", queue}
        << QStringList{"--page", "'a4'"};
    QTest::newRow("both targets")
        << QStringList{"print",     "--row", "int-addsub", "--pdf", dir_.filePath("x.pdf"),
                       "--printer", queue}
        << QStringList{"--pdf", "--printer"};
    QTest::newRow("empty printer name")
        << QStringList{"print", "--row", "int-addsub", "--printer", ""}
        << QStringList{"--printer", "empty"};
    QTest::newRow("answers takes no value")
        << QStringList{"print", "--row", "int-addsub", "--answers", "yes", "--printer", queue}
        << QStringList{"'yes'"};
    QTest::newRow("answers given a value")
        << QStringList{"print", "--row", "int-addsub", "--answers=yes", "--printer", queue}
        << QStringList{"--answers"};
  }

  void badCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, mentions);
    CheckUsageError(RunTorimoa(args), QStringLiteral("print"), mentions);
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    QCOMPARE(CupsTestServer::arrived(), QStringList());
    QVERIFY(!QFile::exists(dir_.filePath("x.pdf")));
  }
};

QTEST_MAIN(PrintWordTest)
#include "tst_printword.moc"
