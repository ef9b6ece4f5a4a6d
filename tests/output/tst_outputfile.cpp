// OutputFile on its own: a replacement is all or nothing at every step,
// keeps the old file's mode, follows chains of links, and gives the reason of
// the call that failed. (tst_outputtargets meets the same rules through the
// words.)

#include <QtTest>

#include <QTemporaryDir>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FolderFiles.h"
#include "OutputFile.h"

using namespace torimoa;
using torimoa::test::AllEntries;
using torimoa::test::Contents;
using torimoa::test::WriteFile;

namespace {

const QByteArray kOld = "what was there before";
const QByteArray kNew = "what the run wrote";

// How far a run gets before it stops.
enum class Stop { AfterOpen, AfterWrite, AfterFinish, Committed };

}  // namespace

Q_DECLARE_METATYPE(Stop)

class TestOutputFile : public QObject {
  Q_OBJECT

 private slots:
  // Until commit() the old file is untouched and afterwards it is the new
  // one; a stop at any point before leaves nothing else in the folder.
  void replacementIsAllOrNothing_data() {
    QTest::addColumn<Stop>("stop");
    QTest::newRow("opened") << Stop::AfterOpen;
    QTest::newRow("written") << Stop::AfterWrite;
    QTest::newRow("finished") << Stop::AfterFinish;
    QTest::newRow("committed") << Stop::Committed;
  }

  void replacementIsAllOrNothing() {
    QFETCH(Stop, stop);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    QVERIFY(WriteFile(path, kOld));
    {
      OutputFile file(path.toStdString());
      QVERIFY(file.open());
      if (stop != Stop::AfterOpen) {
        QVERIFY(file.write(kNew));
      }
      if (stop == Stop::AfterFinish) {
        QVERIFY(file.finish());
      }
      QCOMPARE(Contents(path), kOld);
      if (stop == Stop::Committed) {
        QVERIFY(file.commit());
        QCOMPARE(file.failure(), std::string());
      }
    }  // an uncommitted file is abandoned here
    QCOMPARE(Contents(path), stop == Stop::Committed ? kNew : kOld);
    QCOMPARE(AllEntries(dir.path()), QStringList{QStringLiteral("sheets.pdf")});
  }

  // Where the file system offers unnamed files, the file being written has
  // no name at all until commit(): a kill or a power cut leaves nothing.
  void nothingIsSeenWhileWriting() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int probe = open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) {
      QSKIP("this file system has no unnamed files (O_TMPFILE)");
    }
    close(probe);
    const QString path = dir.filePath(QStringLiteral("new.pdf"));
    OutputFile file(path.toStdString());
    QVERIFY(file.open() && file.write(kNew) && file.finish());
    QCOMPARE(AllEntries(dir.path()), QStringList());
    QVERIFY(file.commit());
    QCOMPARE(AllEntries(dir.path()), QStringList{QStringLiteral("new.pdf")});
    QCOMPARE(Contents(path), kNew);
  }

  // The folder is held by its descriptor: renamed during the run, it gets
  // the file at commit() and keeps nothing after a stop.
  void aFolderRenamedDuringTheRun_data() {
    QTest::addColumn<bool>("commit");
    QTest::newRow("committed") << true;
    QTest::newRow("stopped") << false;
  }

  void aFolderRenamedDuringTheRun() {
    QFETCH(bool, commit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("before")));
    const QString path = dir.filePath(QStringLiteral("before/sheets.pdf"));
    QVERIFY(WriteFile(path, kOld));
    {
      OutputFile file(path.toStdString());
      QVERIFY(file.open() && file.write(kNew));
      QVERIFY(QDir(dir.path()).rename(QStringLiteral("before"), QStringLiteral("after")));
      if (commit) {
        QVERIFY(file.commit());
      }
    }
    const QString moved = dir.filePath(QStringLiteral("after"));
    QCOMPARE(AllEntries(moved), QStringList{QStringLiteral("sheets.pdf")});
    QCOMPARE(Contents(moved + QStringLiteral("/sheets.pdf")), commit ? kNew : kOld);
    QCOMPARE(AllEntries(dir.path()), QStringList{QStringLiteral("after")});
  }

  void replacementKeepsTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("read by all") << 0644;
    QTest::newRow("executable") << 0755;
    QTest::newRow("group-writable, sticky") << 01664;
  }

  void replacementKeepsTheMode() {
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept"));
    QVERIFY(WriteFile(path, kOld));
    const QByteArray bytes = QFile::encodeName(path);
    QCOMPARE(chmod(bytes.constData(), static_cast<mode_t>(mode)), 0);
    OutputFile file(bytes.toStdString());
    QVERIFY(file.open() && file.write(kNew) && file.commit());
    struct stat info {};
    QCOMPARE(stat(bytes.constData(), &info), 0);
    QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
    QCOMPARE(Contents(path), kNew);
  }

  // The file at the end of a chain of links is replaced; every link stays.
  void linksAreFollowedToTheirFile_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("to a file") << true;
    QTest::newRow("to nothing yet") << false;
  }

  void linksAreFollowedToTheirFile() {
    QFETCH(bool, fileExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString real = dir.filePath(QStringLiteral("real/file"));
    if (fileExists) {
      QVERIFY(WriteFile(real, kOld));
    }
    // near -> far -> real/file, the second link relative to its own folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("links")));
    QCOMPARE(symlink("../real/file", QFile::encodeName(dir.filePath("links/far")).constData()), 0);
    QCOMPARE(symlink("links/far", QFile::encodeName(dir.filePath("near")).constData()), 0);
    OutputFile file(QFile::encodeName(dir.filePath(QStringLiteral("near"))).toStdString());
    QVERIFY2(file.open() && file.write(kNew) && file.commit(), file.failure().c_str());
    QCOMPARE(Contents(real), kNew);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("near"))).isSymLink());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("links/far"))).isSymLink());
    QCOMPARE(AllEntries(dir.filePath(QStringLiteral("real"))), QStringList{QStringLiteral("file")});
  }

  // Where nothing can be written, open() says why, in the words of the
  // call that failed, and leaves nothing behind.
  void refusalsGiveTheReason_data() {
    QTest::addColumn<QString>("name");  // in the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a file";
    QTest::newRow("a missing folder") << "missing/x"
                                      << "cannot be written (No such file or directory)";
    QTest::newRow("under a file") << "plain/x"
                                  << "cannot be written (Not a directory)";
    QTest::newRow("a new folder's name") << "new/"
                                         << "cannot be written (Is a directory)";
    QTest::newRow("a loop of links") << "loop"
                                     << "cannot be written (Too many levels of symbolic links)";
    QTest::newRow("a name too long")
        << QString(300, QLatin1Char('n')) << "cannot be written (File name too long)";
  }

  void refusalsGiveTheReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("plain")), kOld));
    QCOMPARE(symlink("loop", QFile::encodeName(dir.filePath("loop")).constData()), 0);
    const QStringList before = AllEntries(dir.path());
    OutputFile file(QFile::encodeName(dir.path() + '/' + name).toStdString());
    QVERIFY(!file.open());
    QCOMPARE(QString::fromStdString(file.failure()), reason);
    QVERIFY(!file.write(kNew));
    QVERIFY(!file.commit());
    QCOMPARE(AllEntries(dir.path()), before);
    QCOMPARE(AllEntries(dir.filePath(QStringLiteral("folder"))), QStringList());
  }

  // The temporary file's name is built from the file's: a name as long as the
  // system allows still leaves room for it.
  void theLongestNameIsWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString(NAME_MAX, QLatin1Char('x')));
    OutputFile file(QFile::encodeName(path).toStdString());
    QVERIFY2(file.open() && file.write(kNew) && file.commit(), file.failure().c_str());
    QCOMPARE(Contents(path), kNew);
  }

  // A device is written where it is: the bytes reach it and it stays a
  // device. /dev/full refuses them with the system's reason.
  void devicesAreWrittenInPlace_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("reason");
    QTest::newRow("/dev/null") << "/dev/null" << QString();
    QTest::newRow("/dev/full") << "/dev/full"
                               << "cannot be written (No space left on device)";
  }

  void devicesAreWrittenInPlace() {
    QFETCH(QString, device);
    QFETCH(QString, reason);
    OutputFile file(device.toStdString());
    QVERIFY(file.open());
    // More than the device's buffer holds, so the write reaches the device.
    const QByteArray bytes(qsizetype{256} * 1024, 'x');
    const bool written = file.write(bytes) && file.commit();
    QCOMPARE(written, reason.isEmpty());
    QCOMPARE(QString::fromStdString(file.failure()), reason);
    QVERIFY(QFileInfo(device).exists());
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(device).constData(), &info), 0);
    QVERIFY(S_ISCHR(info.st_mode));
  }
};

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
