// Talks with the print server that cannot hang: the fixture's server
// answers; a listener of the test's own that takes connections and never
// answers is found silent within the bound, and the talk then ends; a port
// where nobody listens is unreachable with the system's reason; a wait the
// caller cancels ends early. Every check goes to a new thread, which reads
// CUPS_SERVER afresh, so the test points it where each case needs.

#include <QtTest>

#include <QDir>

#include <atomic>
#include <thread>

#include "CupsTestServer.h"
#include "PrintServer.h"
#include "SilentServer.h"

using namespace torimoa;
using torimoa::test::CupsTestServer;

namespace {

// The threads of this process now.
int Threads() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Points the checks at `server` while it lives.
class ServerForChecks {
 public:
  explicit ServerForChecks(const QByteArray& server) : before_(qgetenv("CUPS_SERVER")) {
    qputenv("CUPS_SERVER", server);
  }
  ~ServerForChecks() { qputenv("CUPS_SERVER", before_); }
  ServerForChecks(const ServerForChecks&) = delete;
  ServerForChecks& operator=(const ServerForChecks&) = delete;

 private:
  QByteArray before_;
};

}  // namespace

class TestPrintServer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(CupsTestServer::configured(), "run through CTest: needs the cups fixture");
  }

  void theFixturesServerAnswers() {
    const ServerProbe probe = ProbePrintServer();
    QCOMPARE(probe.answer, ServerAnswer::Answered);
    QVERIFY(probe.queues >= 2);  // the queue and the one that refuses
    QCOMPARE(QString::fromStdString(probe.server), qEnvironmentVariable("CUPS_SERVER"));
    QCOMPARE(ServerTrouble(probe), std::string());
    QVERIFY(IsLocalServer(probe));

    const QueueState queue = AskQueueState(CupsTestServer::queue().toStdString());
    QCOMPARE(queue.server.answer, ServerAnswer::Answered);
    QVERIFY(queue.known && queue.accepting && !queue.stopped);
    const QueueState refusing = AskQueueState(CupsTestServer::refusingQueue().toStdString());
    QVERIFY(refusing.known && !refusing.accepting);
    QCOMPARE(refusing.message, std::string("the test fixture refuses jobs here"));
    const QueueState unknown = AskQueueState("no_such_queue_here");
    QCOMPARE(unknown.server.answer, ServerAnswer::Answered);
    QVERIFY(!unknown.known);
  }

  // The everyday case of a laptop set up for a print server it cannot see:
  // the connection is taken and nothing ever comes back.
  void aSilentServerIsFoundWithinTheBound() {
    const test::SilentServer silent;
    QVERIFY(silent.listening());
    const QByteArray name = silent.name();
    const ServerForChecks pointed(name);
    const int threadsBefore = Threads();

    const ServerProbe probe = ProbePrintServer();
    QCOMPARE(probe.answer, ServerAnswer::Silent);
    QCOMPARE(QByteArray::fromStdString(probe.server), name);
    QCOMPARE(ServerTrouble(probe), "the print server '" + name.toStdString() +
                                       "' did not answer within " +
                                       std::to_string(kPrintServerSeconds) + " s");
    QVERIFY(!IsLocalServer(probe));
    const QueueState state = AskQueueState("anything");
    QCOMPARE(state.server.answer, ServerAnswer::Silent);
    QVERIFY(!state.known);
    // The talks that gave up end too: no thread is left waiting.
    QTRY_COMPARE_WITH_TIMEOUT(Threads(), threadsBefore, 10000);
  }

  void aPortWithoutAServerIsUnreachable() {
    const ServerForChecks pointed(test::ClosedPort());
    const ServerProbe probe = ProbePrintServer();
    QCOMPARE(probe.answer, ServerAnswer::Unreachable);
    QCOMPARE(probe.reason, std::string("Connection refused"));
    QVERIFY2(ServerTrouble(probe).ends_with("cannot be reached (Connection refused)"),
             ServerTrouble(probe).c_str());
  }

  void aMissingSocketIsUnreachable() {
    const ServerForChecks pointed("/nonexistent/torimoa-test.sock");
    const ServerProbe probe = ProbePrintServer();
    QCOMPARE(probe.answer, ServerAnswer::Unreachable);
    QCOMPARE(probe.reason, std::string("No such file or directory"));
    QVERIFY(IsLocalServer(probe));
  }

  void aCancelledWaitEndsEarly() {
    const test::SilentServer silent;
    QVERIFY(silent.listening());
    const ServerForChecks pointed(silent.name());
    std::atomic<bool> cancel{false};
    std::atomic<bool> returned{false};
    ServerProbe probe;
    std::thread check([&] {
      probe = ProbePrintServer(&cancel);
      returned = true;
    });
    cancel = true;
    check.join();
    QVERIFY(returned);
    QCOMPARE(probe.answer, ServerAnswer::Cancelled);
  }
};

QTEST_GUILESS_MAIN(TestPrintServer)
#include "tst_printserver.moc"
