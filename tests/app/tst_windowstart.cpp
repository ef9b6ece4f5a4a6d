// Starting torimoa without words: the window comes up where there is a
// display, and where there is none the program says so and ends cleanly
// instead of aborting. The words need no display at all.

#include <QtTest>

#include <QTemporaryDir>

#include "RunTorimoa.h"

using torimoa::test::Outcome;
using torimoa::test::RunTorimoa;

namespace {

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

}  // namespace

class TestWindowStart : public QObject {
  Q_OBJECT

 private slots:
  // The usual state after ssh or sudo: variables that name a display that is
  // gone. The window says so in its own words only, and ends normally.
  void withoutADisplayItSaysSo_data() {
    QTest::addColumn<QStringList>("variables");  // NAME=value
    QTest::newRow("no display set") << QStringList{};
    QTest::newRow("a display nobody serves") << QStringList{"DISPLAY=:4719"};
    QTest::newRow("a Wayland display nobody serves")
        << QStringList{"WAYLAND_DISPLAY=torimoa-no-such-wayland"};
    QTest::newRow("both gone") << QStringList{"DISPLAY=:4719",
                                              "WAYLAND_DISPLAY=torimoa-no-such-wayland"};
    QTest::newRow("a Wayland session without its display")
        << QStringList{"XDG_SESSION_TYPE=wayland"};
    QTest::newRow("the user's platform without its display") << QStringList{"QT_QPA_PLATFORM=xcb"};
  }

  void withoutADisplayItSaysSo() {
    QFETCH(QStringList, variables);
    QProcessEnvironment environment = WithoutDisplay();
    for (const QString& variable : variables) {
      environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    const Outcome start = RunTorimoa({}, environment, 60000);
    QVERIFY(start.finished);
    QCOMPARE(start.exitCode, 1);  // ended normally, with status 1
    QVERIFY2(start.err.contains("there is no display to show the window on"), start.err);
    // the command to try starts this very program, wherever it is installed
    const QByteArray tryThis =
        QByteArrayLiteral("xvfb-run -s \"-screen 0 1280x800x24\" ") + TORIMOA_EXECUTABLE + '\n';
    QVERIFY2(start.err.contains(tryThis), start.err);
    QVERIFY2(!start.err.contains("qt.qpa") && !start.err.contains("plugin"), start.err);
  }

  // The words show nothing: a display that is gone does not stop them.
  void theWordsNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");  // what the word writes, in the test's folder
    QTest::newRow("generate") << QStringList{"generate", "--row", "frac-mixed"} << QString();
    QTest::newRow("print") << QStringList{"print", "--row", "dec-mixed", "--pdf"} << "s.pdf";
    QTest::newRow("glyphs") << QStringList{"glyphs", "--cell", "24", "--png"} << "g.png";
  }

  void theWordsNeedNoDisplay() {
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!file.isEmpty()) {
      args << dir.filePath(file);
    }
    for (const QStringList& variables :
         {QStringList{"DISPLAY=:99"}, QStringList{"WAYLAND_DISPLAY=torimoa-no-such-wayland"},
          QStringList{"DISPLAY=:99", "XDG_SESSION_TYPE=wayland"}}) {
      QProcessEnvironment environment = WithoutDisplay();
      for (const QString& variable : variables) {
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
      }
      const Outcome o = RunTorimoa(args, environment, 120000);
      QVERIFY2(o.finished && o.exitCode == 0, qPrintable(variables.join(' ') + ": " + o.err));
      QCOMPARE(o.err, QByteArray());
      QVERIFY(file.isEmpty() ? !o.out.isEmpty() : QFileInfo(dir.filePath(file)).size() > 0);
      QFile::remove(dir.filePath(file));
    }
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
