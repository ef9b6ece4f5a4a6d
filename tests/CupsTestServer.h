#pragma once

// The private CUPS server of the `cups` test fixture, as a test sees it
// through its environment (see tests/cups/cups-fixture.sh).

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <optional>

namespace torimoa::test {

struct CupsTestServer {
  static QString queue() { return qEnvironmentVariable("TORIMOA_CUPS_QUEUE"); }
  static QString refusingQueue() { return qEnvironmentVariable("TORIMOA_CUPS_REFUSING"); }
  // Takes jobs and keeps them waiting (the queue is stopped) until they are
  // cancelled; nothing it holds ever prints.
  static QString holdingQueue() { return qEnvironmentVariable("TORIMOA_CUPS_HOLDING"); }
  static QString outDir() { return qEnvironmentVariable("TORIMOA_CUPS_OUT"); }
  static bool configured() {
    return !queue().isEmpty() && !refusingQueue().isEmpty() && !holdingQueue().isEmpty() &&
           !outDir().isEmpty();
  }

  // The ids of the jobs `queueName` holds that are not finished, as lpstat
  // lists them ("queue-123 user size date").
  static QList<int> waitingJobs(const QString& queueName) {
    QList<int> ids;
    const auto listed = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queueName});
    for (const QString& line : listed.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
      const QString job = line.section(' ', 0, 0);
      ids << job.section('-', -1).toInt();
    }
    return ids;
  }

  // Cancels every job of the queue (a test's clean-up).
  static void cancelAll(const QString& queueName) {
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), queueName});
  }

  // Runs a CUPS command-line tool against the private server; its output, or
  // nothing when it failed.
  static std::optional<QString> run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  // Removes every PDF an earlier test left.
  static void clearOut() {
    QDir dir(outDir());
    for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
      dir.remove(name);
    }
  }

  // Waits until `queue` holds no job that is not finished: then every PDF of
  // the jobs sent so far is complete. False after `seconds` without that.
  static bool waitUntilIdle(const QString& queueName, int seconds = 120) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000LL) {
      const auto jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queueName});
      if (jobs && jobs->trimmed().isEmpty()) {
        return true;
      }
      QThread::msleep(100);
    }
    return false;
  }

  // The PDFs that arrived, oldest job first (cups-pdf ends each name with
  // "-job_<id>.pdf").
  static QStringList arrived() {
    const QDir dir(outDir());
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
      files << dir.filePath(name);
    }
    auto jobId = [](const QString& file) {
      const qsizetype at = file.lastIndexOf(QStringLiteral("-job_"));
      return at < 0 ? -1 : file.mid(at + 5).chopped(4).toInt();
    };
    std::sort(files.begin(), files.end(),
              [&](const QString& a, const QString& b) { return jobId(a) < jobId(b); });
    return files;
  }
};

}  // namespace torimoa::test
