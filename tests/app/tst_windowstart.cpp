// Starting torimoa without words: the window comes up where there is a
// display, and where there is none the program says so and ends cleanly
// instead of aborting.

#include <QtTest>

#include "RunTorimoa.h"

using torimoa::test::Outcome;
using torimoa::test::RunTorimoa;

namespace {

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

}  // namespace

class TestWindowStart : public QObject {
  Q_OBJECT

 private slots:
  void withoutADisplayItSaysSo_data() {
    QTest::addColumn<QString>("display");
    QTest::newRow("no display set") << QString();
    QTest::newRow("a display nobody serves") << QStringLiteral(":4719");
  }

  void withoutADisplayItSaysSo() {
    QFETCH(QString, display);
    QProcessEnvironment environment = WithoutDisplay();
    if (!display.isEmpty()) {
      environment.insert(QStringLiteral("DISPLAY"), display);
    }
    const Outcome start = RunTorimoa({}, environment, 60000);
    QVERIFY(start.finished);
    QCOMPARE(start.exitCode, 1);  // ended normally, with status 1
    QVERIFY2(start.err.contains("there is no display to show the window on"), start.err);
    // the command to try starts this very program, wherever it is installed
    const QByteArray tryThis =
        QByteArrayLiteral("xvfb-run -s \"-screen 0 1280x800x24\" ") + TORIMOA_EXECUTABLE + '\n';
    QVERIFY2(start.err.contains(tryThis), start.err);
  }

  void withADisplayTheWindowStaysUp() {
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Still running after three seconds: start-up went through and the event
    // loop waits for the user.
    const Outcome start = RunTorimoa({}, environment, 3000);
    QVERIFY2(!start.finished, start.err);
  }
};

QTEST_GUILESS_MAIN(TestWindowStart)
#include "tst_windowstart.moc"
