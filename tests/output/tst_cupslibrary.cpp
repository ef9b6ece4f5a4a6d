// libcups is opened on first use, not at start: this program links the
// output library but not libcups, and finds libcups mapped only once it has
// asked the print system something. A library that cannot be opened, or that
// lacks a call, is reported in the system's words and gives no calls.

#include <QtTest>

#include <QFile>

#include "CupsLibrary.h"
#include "PrintServer.h"

using namespace torimoa;

namespace {

// Whether the file libcups is loaded from is mapped into this process now.
bool CupsMapped() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) {
    qFatal("cannot read /proc/self/maps");
  }
  return maps.readAll().contains(QByteArray("/") + kCupsLibraryFile);
}

}  // namespace

class TestCupsLibrary : public QObject {
  Q_OBJECT

  bool mappedAtStart_ = true;

 private slots:
  // Before any check may have opened it.
  void initTestCase() { mappedAtStart_ = CupsMapped(); }

  void isOpenedOnFirstUse() {
    QVERIFY2(!mappedAtStart_, "libcups was loaded with the program");
    // A server that cannot be there: the probe needs libcups to find out.
    qputenv("CUPS_SERVER", "/nonexistent/torimoa-test.sock");
    const ServerProbe probe = ProbePrintServer();
    QCOMPARE(probe.answer, ServerAnswer::Unreachable);
    QCOMPARE(probe.reason, std::string("No such file or directory"));
    QVERIFY(CupsMapped());
    QVERIFY(Cups() != nullptr);
    QCOMPARE(CupsMissingReason(), std::string());
  }

  void aLibraryThatCannotBeUsedIsTold_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("systemWords");
    QTest::newRow("no such file") << QByteArray("libtorimoa-no-such-library.so.2")
                                  << QStringLiteral("cannot open shared object file");
    // A library that opens but is not libcups: the first call is missing.
    QTest::newRow("without the calls")
        << QByteArray("libz.so.1") << QStringLiteral("undefined symbol: cupsDoRequest");
  }

  void aLibraryThatCannotBeUsedIsTold() {
    QFETCH(QByteArray, file);
    QFETCH(QString, systemWords);
    const OpenedCups opened = OpenCupsLibrary(file.constData());
    QVERIFY(!opened.complete);
    const QString reason = QString::fromStdString(opened.reason);
    QVERIFY2(reason.startsWith(QStringLiteral("the print system's library ") + file +
                               QStringLiteral(" cannot be loaded (")),
             qPrintable(reason));
    QVERIFY2(reason.contains(systemWords) && reason.endsWith(')'), qPrintable(reason));
    // No call is left half there.
    QVERIFY(opened.calls.cupsDoRequest == nullptr);
    QVERIFY(opened.calls.httpClose == nullptr);
  }

  // What ProbePrintServer answers without the library names no server.
  void aServerWithoutANameIsToldWithoutOne() {
    ServerProbe probe;
    probe.answer = ServerAnswer::Unreachable;
    probe.reason = "the print system's library libcups.so.2 cannot be loaded (gone)";
    QCOMPARE(ServerTrouble(probe),
             std::string("the print server cannot be reached (the print system's library "
                         "libcups.so.2 cannot be loaded (gone))"));
  }
};

QTEST_GUILESS_MAIN(TestCupsLibrary)
#include "tst_cupslibrary.moc"
