// The command line as a user meets it: the real executable, its output and
// its exit status.

#include <QtTest>

#include "CommandLine.h"

namespace {

struct Outcome {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

Outcome Run(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(TORIMOA_EXECUTABLE), args);
  if (!process.waitForFinished(60000)) {
    process.kill();
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void generatePrintsRowsAsCsv() {
    const Outcome o = Run({"generate", "--row", "frac-addsub", "--seed", "7"});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.err.isEmpty());
    const QList<QByteArray> lines = o.out.trimmed().split('\n');
    QVERIFY(lines.size() > 100);
    for (const QByteArray& line : lines) {
      const QList<QByteArray> fields = line.split(',');
      QCOMPARE(fields.size(), 16);
      QCOMPARE(fields[13], QByteArray("15"));
      const bool blank = fields[0] == "12345" || fields[3] == "12345";
      QVERIFY(blank);
    }
  }

  void sameSeedSameSetOtherwiseDifferent() {
    const QStringList args{"generate", "--row", "dec-mixed", "--seed", "99"};
    const Outcome a = Run(args);
    const Outcome b = Run(args);
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(a.out, b.out);
    const Outcome c = Run({"generate", "--row", "dec-mixed"});
    const Outcome d = Run({"generate", "--row", "dec-mixed"});
    QVERIFY(c.out != d.out);
  }

  void optionsReachTheGenerator() {
    // --max-den 5 reads as 10, like the window's spin edit.
    const Outcome o = Run({"generate", "--row", "frac-muldiv", "--max-den", "5", "--max-whole",
                           "500", "--seed", "3"});
    QCOMPARE(o.exitCode, 0);
    for (const QByteArray& line : o.out.trimmed().split('\n')) {
      const QList<QByteArray> s = line.split(',');
      for (const int den : {2, 5, 9, 12}) {
        QVERIFY(s[den].toInt() <= 10);
      }
      for (const int whole : {0, 3, 7, 10}) {
        QVERIFY(s[whole].toInt() <= 99 || s[whole].toInt() == 12345);
      }
    }
    // Integer mixed sizes its set by problems per sheet and sheets.
    const Outcome mixed = Run({"generate", "--row", "int-mixed", "--per-sheet", "5"});
    QCOMPARE(mixed.out.count('\n'), 7);
  }

  void emptySetPrintsNothing() {
    const Outcome o = Run({"generate", "--row", "int-muldiv", "--max-int", "3"});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.out.isEmpty());
    QVERIFY(o.err.isEmpty());
  }

  void helpExplainsTheWords() {
    const Outcome o = Run({"--help"});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.out.contains("generate"));
    QVERIFY(o.out.contains("--addsub-places"));
  }

  void badCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unknown word") << QStringList{"frobnicate"} << "frobnicate";
    QTest::newRow("unknown row") << QStringList{"generate", "--row", "int-pow"} << "int-pow";
    QTest::newRow("no row") << QStringList{"generate"} << "--row";
    QTest::newRow("unknown option")
        << QStringList{"generate", "--row", "int-addsub", "--colour", "red"} << "--colour";
    QTest::newRow("missing value")
        << QStringList{"generate", "--row", "int-addsub", "--sheets"} << "--sheets";
    QTest::newRow("not a number") << QStringList{"generate", "--row", "int-addsub", "--max-int",
                                                 "lots"}
                                  << "lots";
    QTest::newRow("a fraction") << QStringList{"generate", "--row", "int-addsub", "--sheets", "1.5"}
                                << "1.5";
    QTest::newRow("beyond 32 bits")
        << QStringList{"generate", "--row", "int-addsub", "--max-int", "2147483648"}
        << "2147483648";
    QTest::newRow("places not offered")
        << QStringList{"generate", "--row", "dec-addsub", "--addsub-places", "3"}
        << "--addsub-places";
    QTest::newRow("muldiv places")
        << QStringList{"generate", "--row", "dec-muldiv", "--muldiv-places", "1"}
        << "--muldiv-places";
    QTest::newRow("negative seed")
        << QStringList{"generate", "--row", "dec-muldiv", "--seed", "-1"} << "--seed";
  }

  void badCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, mentions);
    const Outcome o = Run(args);
    QCOMPARE(o.exitCode, 2);
    QVERIFY(o.out.isEmpty());
    QCOMPARE(o.err.count('\n'), 1);
    QVERIFY2(o.err.contains(mentions.toUtf8()), o.err.constData());
  }

  void extremeSettingsDoNotCrash_data() {
    QTest::addColumn<QStringList>("args");
    for (const char* row : {"int-addsub", "int-muldiv", "int-mixed", "frac-addsub", "frac-muldiv",
                            "frac-mixed", "dec-addsub", "dec-muldiv", "dec-mixed"}) {
      QTest::addRow("%s", row) << QStringList{
          "generate",    "--row",       row,         "--sheets",    "2147483647",
          "--per-sheet", "2147483647",  "--max-int", "-2147483648", "--max-den",
          "-1",          "--max-whole", "2147483647"};
    }
  }

  void extremeSettingsDoNotCrash() {
    QFETCH(QStringList, args);
    const Outcome o = Run(args);
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.err.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
