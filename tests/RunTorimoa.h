#pragma once

// The torimoa executable run as a user runs it, for the tests that meet the
// program from outside. A test target that includes this defines
// TORIMOA_EXECUTABLE (the path of the built program).

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace torimoa::test {

struct Outcome {
  bool finished = false;  // it ended within the wait
  int exitCode = -1;      // -1 unless it ended normally
  QByteArray out;
  QByteArray err;
};

inline constexpr int kRunWait = 300000;  // milliseconds; a print run takes a while

// Runs torimoa with `args` in `environment` and waits up to `wait`
// milliseconds; a program still running then is ended (finished is false).
inline Outcome RunTorimoa(
    const QStringList& args,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    int wait = kRunWait) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TORIMOA_EXECUTABLE), args);
  Outcome outcome;
  outcome.finished = process.waitForFinished(wait);
  if (!outcome.finished) {
    process.kill();
    process.waitForFinished(10000);
  } else if (process.exitStatus() == QProcess::NormalExit) {
    outcome.exitCode = process.exitCode();
  }
  outcome.out = process.readAllStandardOutput();
  outcome.err = process.readAllStandardError();
  return outcome;
}

// A command line the program cannot take: exit status 2, nothing on stdout,
// and one line on stderr that starts with "torimoa WORD: " and names every
// one of `mentions`.
inline void CheckUsageError(const Outcome& o, const QString& word, const QStringList& mentions) {
  QCOMPARE(o.exitCode, 2);
  QCOMPARE(o.out, QByteArray());
  QCOMPARE(o.err.count('\n'), 1);
  QVERIFY(o.err.endsWith('\n'));
  const QByteArray prefix =
      (word.isEmpty() ? QStringLiteral("torimoa: ") : QStringLiteral("torimoa %1: ").arg(word))
          .toUtf8();
  QVERIFY2(o.err.startsWith(prefix), o.err.constData());
  for (const QString& m : mentions) {
    QVERIFY2(o.err.contains(m.toUtf8()), qPrintable(m + QStringLiteral(" in ") + o.err));
  }
}

}  // namespace torimoa::test
