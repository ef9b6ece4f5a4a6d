// The printer target on a real CUPS server (the `cups` fixture): a job per
// sheet, a queue that refuses jobs, a job closed half-way, and a printer set
// to write a file, which is not this target's to write.

#include <QtTest>

#include <QPrintEngine>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>

#include "CupsQueue.h"
#include "CupsTestServer.h"
#include "FilledGlyphs.h"
#include "GlyphTable.h"
#include "JobCancel.h"
#include "PdfProbe.h"
#include "PrinterTarget.h"
#include "SheetMarks.h"
#include "Workbench.h"

using namespace torimoa;
using torimoa::test::CupsTestServer;
using torimoa::test::InkIn;
using torimoa::test::RasterisePage;
using torimoa::test::ReadPdfInfo;

namespace {

using torimoa::test::DrawSheetMarks;
using torimoa::test::PrintSheets;

constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// Sends sheets 1 .. `sent` of a run of `count` onto `target`, as a run that
// is stopped after `sent` sheets does.
void SendSheets(PrinterTarget& target, std::int64_t sent, std::int64_t count) {
  QVERIFY(target.prepare().ok());
  for (std::int64_t sheet = 1; sheet <= sent; ++sheet) {
    QVERIFY(target.beginSheet(sheet, count).ok());
    DrawSheetMarks(target.canvas(), sheet);
    QVERIFY(target.endSheet().ok());
  }
}

// Counts the bars of DrawSheetMarks on a page rendered at 150 dpi, wherever
// the printer put the printable area: rows of ink below each other.
int CountBars(const QImage& page) {
  int bars = 0;
  bool inBar = false;
  for (int y = 0; y < page.height(); ++y) {
    const bool ink = InkIn(page, QRect(0, y, page.width(), 1)) > 100;
    bars += (ink && !inBar) ? 1 : 0;
    inBar = ink;
  }
  return bars;
}

}  // namespace

class PrinterTargetTest : public QObject {
  Q_OBJECT

  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();

 private slots:
  void initTestCase() {
    QVERIFY2(CupsTestServer::configured(), "run through CTest: needs the cups fixture");
  }

  void init() { CupsTestServer::clearOut(); }

  void everySheetIsAJobOfItsOwn() {
    QPrinter printer(QPrinter::HighResolution);
    // Without a choice the printer is the server's default queue.
    QCOMPARE(printer.printerName(), CupsTestServer::queue());
    PrinterTarget target(printer, table_);
    QCOMPARE(target.name(), CupsTestServer::queue().toStdString());
    QVERIFY(target.prepare().ok());
    QCOMPARE(printer.resolution(), 600);
    const PageSize size = target.pageSize();
    QCOMPARE(size.width, printer.width());
    QCOMPARE(size.height, printer.height());
    // A4 at 600 dpi less the queue's unprintable margins.
    QVERIFY(size.width > 4400 && size.width <= 4961);
    QVERIFY(size.height > 6500 && size.height <= 7017);

    for (std::int64_t sheet = 1; sheet <= 3; ++sheet) {
      QVERIFY(target.beginSheet(sheet, 3).ok());
      DrawSheetMarks(target.canvas(), sheet);
      QVERIFY(target.endSheet().ok());
    }
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    const QStringList files = CupsTestServer::arrived();
    QCOMPARE(files.size(), 3);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(ReadPdfInfo(files[i]).pages, 1);
      QCOMPARE(CountBars(RasterisePage(files[i], 1, 150)), i + 1);
    }
  }

  void refusingQueueIsReportedWithItsReason() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(CupsTestServer::refusingQueue());
    QCOMPARE(printer.printerName(), CupsTestServer::refusingQueue());
    PrinterTarget target(printer, table_);
    const TargetStatus status = target.prepare();
    QVERIFY(!status.ok());
    QVERIFY2(status.reason.find("not accepting jobs") != std::string::npos, status.reason.c_str());
    QVERIFY2(status.reason.find("the test fixture refuses jobs here") != std::string::npos,
             status.reason.c_str());
    QCOMPARE(target.name(), CupsTestServer::refusingQueue().toStdString());
  }

  void unknownQueueIsReported() {
    const QueueStatus unknown = AskQueue("no_such_queue_here");
    QCOMPARE(unknown.status.trouble, TargetTrouble::NoPrinter);
    QVERIFY2(unknown.status.reason.find("does not know") != std::string::npos,
             unknown.status.reason.c_str());
    const QueueStatus known = AskQueue(CupsTestServer::queue().toStdString());
    QVERIFY(known.status.ok());
    QVERIFY(!known.stopped);
    QCOMPARE(ProbePrintService(), PrintService::Ready);
  }

  void queueThatStopsTakingJobsFailsTheSheet() {
    // A queue of this test's own, so the others are not disturbed.
    const QString device = CupsTestServer::run(QStringLiteral("lpstat"),
                                               {QStringLiteral("-v"), CupsTestServer::queue()})
                               .value_or(QString())
                               .section(QStringLiteral(": "), 1)
                               .trimmed();
    QVERIFY(device.startsWith(QStringLiteral("cups-pdf:/")));
    const QString flaky = QStringLiteral("torimoa_flaky");
    QVERIFY(CupsTestServer::run(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), flaky, QStringLiteral("-E"), QStringLiteral("-v"), device,
         QStringLiteral("-m"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")}));
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setPrinterName(flaky);
      QCOMPARE(printer.printerName(), flaky);
      PrinterTarget target(printer, table_);
      QVERIFY(target.prepare().ok());
      QVERIFY(target.beginSheet(1, 2).ok());
      DrawSheetMarks(target.canvas(), 1);
      QVERIFY(target.endSheet().ok());
      QVERIFY(CupsTestServer::run(QStringLiteral("cupsreject"),
                                  {QStringLiteral("-r"), QStringLiteral("closed mid-run"), flaky}));
      // Noticed before the next sheet is drawn, in the words its submission
      // would have met, with the queue's own explanation.
      const TargetStatus status = target.beginSheet(2, 2);
      QCOMPARE(status.trouble, TargetTrouble::QueueRefusing);
      QCOMPARE(status.reason, std::string("it is not accepting jobs "
                                          "(server-error-not-accepting-jobs) (closed mid-run)"));
    }
    QVERIFY(CupsTestServer::waitUntilIdle(flaky));
    CupsTestServer::run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), flaky});
    QCOMPARE(CupsTestServer::arrived().size(), 1);
  }

  // A queue stopped during the run is noticed at the next sheet: the run
  // goes on (the jobs wait in the queue) and ends with the notice.
  void queueStoppedAfterTheFirstSheetGivesTheNotice() {
    const QString queue = CupsTestServer::queue();
    const auto resume = qScopeGuard([&queue] {
      CupsTestServer::run(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
      CupsTestServer::run(QStringLiteral("cupsenable"), {queue});
    });
    // Stops the queue once the first sheet has been handed over.
    class StopAfterFirst final : public PrintProgress {
     public:
      explicit StopAfterFirst(QString queue) : queue_(std::move(queue)) {}
      void sheetsBegin(std::int64_t /*count*/) override {}
      bool sheetDone(std::int64_t done, std::int64_t /*count*/) override {
        if (done == 1) {
          stopped_ = CupsTestServer::run(QStringLiteral("cupsdisable"), {queue_}).has_value();
        }
        return true;
      }
      bool stopped_ = false;

     private:
      QString queue_;
    } progress(queue);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    PrinterTarget target(printer, table_);
    Workbench workbench;
    PressRequest request{RowId::IntegerAddSub, {}, 7};
    request.settings.sheets = 20;
    request.settings.perSheet = 5;
    const PrintOutcome outcome = workbench.press(request, target, &progress);
    QVERIFY(progress.stopped_);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(outcome.sheetsPrinted, 20);
    QCOMPARE(outcome.notice, TargetNotice::QueueStopped);
  }

  void abandonedSheetNeverPrints() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(CupsTestServer::queue());
    const QVariant optionsBefore = printer.printEngine()->property(kCupsOptions);
    {
      PrinterTarget target(printer, table_);
      QVERIFY(target.prepare().ok());
      QVERIFY(target.beginSheet(1, 3).ok());
      DrawSheetMarks(target.canvas(), 1);
      target.abandon();
    }
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    QCOMPARE(CupsTestServer::arrived(), QStringList());
    // The caller's printer keeps the job options it had.
    QCOMPARE(printer.printEngine()->property(kCupsOptions), optionsBefore);
  }

  // A stopped run withdraws what the queue still holds: on a stopped queue
  // every job it sent is cancelled and none is left waiting; on a queue that
  // has printed them all, nothing is left to withdraw and every sheet counts
  // as printed. The counts are the server's: its waiting jobs before and after.
  void stoppedRunWithdrawsTheJobsTheQueueHolds_data() {
    QTest::addColumn<bool>("holding");
    QTest::addColumn<int>("sent");
    QTest::newRow("held, 1 of 200") << true << 1;
    QTest::newRow("held, 12 of 200") << true << 12;
    QTest::newRow("printed, 3 of 200") << false << 3;
  }

  void stoppedRunWithdrawsTheJobsTheQueueHolds() {
    QFETCH(bool, holding);
    QFETCH(int, sent);
    const QString queue = holding ? CupsTestServer::holdingQueue() : CupsTestServer::queue();
    const auto clean = qScopeGuard([&queue] { CupsTestServer::cancelAll(queue); });
    const QList<int> before = CupsTestServer::waitingJobs(queue);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    PrinterTarget target(printer, table_);
    SendSheets(target, sent, 200);
    // Every job was found again by its title, in the order of the sheets.
    QCOMPARE(target.submittedJobs().size(), std::size_t(sent));
    QVERIFY(std::is_sorted(target.submittedJobs().begin(), target.submittedJobs().end()));
    if (holding) {
      const QList<int> waiting = CupsTestServer::waitingJobs(queue);
      QCOMPARE(waiting.size(), before.size() + sent);
      for (const int id : target.submittedJobs()) {
        QVERIFY2(waiting.contains(id), qPrintable(QString::number(id)));
      }
    } else {
      QVERIFY(CupsTestServer::waitUntilIdle(queue));
    }

    // Through the hook a face reaches the jobs by, as it does after a stop.
    PrinterJobs* printerJobs = target.printerJobs();
    QVERIFY(printerJobs != nullptr);
    QCOMPARE(printerJobs->queueName(), queue.toStdString());
    const JobWithdrawal jobs = printerJobs->withdrawHeldJobs();
    QCOMPARE(jobs.withdrawn + jobs.printing, std::int64_t{sent});
    QCOMPARE(jobs.withdrawn, holding ? sent : 0);
    // None of the run's jobs waits any more.
    const QList<int> after = CupsTestServer::waitingJobs(queue);
    for (const int id : target.submittedJobs()) {
      QVERIFY2(!after.contains(id), qPrintable(QString::number(id)));
    }
    QCOMPARE(after.size(), before.size());
    if (!holding) {
      QCOMPARE(CupsTestServer::arrived().size(), sent);
    }
  }

  // Withdrawing a run that sent nothing asks nothing and counts nothing.
  void withdrawingNoJobsCountsNothing() {
    const JobWithdrawal none = WithdrawHeldJobs(CupsTestServer::holdingQueue().toStdString(), {});
    QCOMPARE(none.withdrawn, 0);
    QCOMPARE(none.printing, 0);
  }

  // The queue lists each job under a Japanese title that says what it is
  // and how far the run has gone; the run names itself before it prepares
  // the target (the job titles' own table is in the phrases' tests).
  void jobsAreTitledInJapanese() {
    const QString queue = CupsTestServer::holdingQueue();
    const auto clean = qScopeGuard([&queue] { CupsTestServer::cancelAll(queue); });
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    PrinterTarget target(printer, table_);
    // Two sheets of 20 and the key's one page, named by the run itself.
    Workbench workbench;
    PressRequest request{RowId::IntegerAddSub, {}, 7};
    request.settings.sheets = 2;
    request.settings.perSheet = 20;
    request.settings.answerKey = true;
    const PrintOutcome outcome = workbench.press(request, target);
    QCOMPARE(outcome.result, PrintResult::Printed);
    QCOMPARE(outcome.keyPagesPrinted, 1);
    QCOMPARE(target.submittedJobs().size(), std::size_t{3});
    const std::string second = "トリモア 整数のたし算とひき算 20問 2/2";
    const std::string key = "トリモア 整数のたし算とひき算 20問 答え 1/1";
    // Found by those titles on the server, and only as the newest such job.
    QCOMPARE(FindSubmittedJob(queue.toStdString(), second, 0), target.submittedJobs()[1]);
    QCOMPARE(FindSubmittedJob(queue.toStdString(), key, 0), target.submittedJobs()[2]);
    QCOMPARE(FindSubmittedJob(queue.toStdString(), key, target.submittedJobs()[2]), std::nullopt);
    QCOMPARE(FindSubmittedJob(queue.toStdString(), "torimoa sheet 3 of 3", 0), std::nullopt);
  }

  // Files are the PDF writer's: a printer the setup dialog set to a file is
  // refused before anything is drawn, and nothing reaches the queue or the
  // folder.
  void printerSetToAFileIsRefused() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheets.pdf")));
    PrinterTarget target(printer, table_);
    const TargetStatus status = target.prepare();
    QVERIFY(!status.ok());
    QVERIFY2(status.reason.find("file") != std::string::npos, status.reason.c_str());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(CupsTestServer::arrived(), QStringList());
  }
};

QTEST_MAIN(PrinterTargetTest)
#include "tst_printertarget.moc"
