// Where `print --pdf` and `glyphs --png` write, as a user meets it: the real
// executable run by a shell (so that file names can be any bytes), and what
// is on disk afterwards. Output goes where the path points, like a shell
// redirection, and a failure leaves everything as it was.

#include <QtTest>

#include <QScopeGuard>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "RunTorimoa.h"

using torimoa::test::Outcome;

namespace {

// What a path names before the run.
enum class Target {
  NewFile,
  ExistingPrivateFile,  // mode 0600 (owned by another user when run as root)
  LinkToFile,
  DanglingLink,
  Fifo,
  Folder,
  MissingFolder,
  NotUtf8Name,
  StandardOutput,  // "-"
  DevStdout,       // /dev/stdout, a pipe
  FullDisk,        // a small tmpfs holding a file already (root only)
  NullDevice,      // a copy of /dev/null made with mknod (root only)
  FullDevice,      // a copy of /dev/full made with mknod (root only)
};

constexpr uid_t kNobody = 65534;
constexpr mode_t kPermissionBits = 07777;
const QByteArray kOld = "what was there before";

// A file name as a shell word that gives exactly its bytes.
QByteArray ShellBytes(const QByteArray& bytes) {
  QByteArray octal;
  for (const char c : bytes) {
    octal += '\\' + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
  }
  return "\"$(printf '" + octal + "')\"";
}

// Runs torimoa with `args` (already shell words) from a shell; `tail` is put
// after the command, for a redirection or a pipe.
Outcome RunFromShell(const QByteArrayList& args, const QByteArray& tail = {}) {
  const QByteArray command =
      "exec \"$0\" " + args.join(' ') + (tail.isEmpty() ? QByteArray() : ' ' + tail);
  QProcess shell;
  shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(command),
                                     QStringLiteral(TORIMOA_EXECUTABLE)});
  Outcome outcome;
  outcome.finished = shell.waitForFinished(torimoa::test::kRunWait);
  if (outcome.finished && shell.exitStatus() == QProcess::NormalExit) {
    outcome.exitCode = shell.exitCode();
  }
  outcome.out = shell.readAllStandardOutput();
  outcome.err = shell.readAllStandardError();
  return outcome;
}

// The names in a folder, as bytes, without "." and "..".
QByteArrayList Entries(const QByteArray& folder) {
  QByteArrayList names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.constData()), &closedir);
  if (!dir) {
    return names;
  }
  while (const dirent* entry = readdir(dir.get())) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") {
      names << name;
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What the file holds, read by its bytes (Qt's file names are Unicode, and
// a name that is not UTF-8 would not reach the file).
QByteArray Contents(const QByteArray& path) {
  QByteArray bytes;
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return bytes;
  }
  char buffer[65536];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
    bytes.append(buffer, n);
  }
  close(fd);
  return bytes;
}

bool WriteFile(const QByteArray& path, const QByteArray& bytes) {
  QFile file(QFile::decodeName(path));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct stat Lstat(const QByteArray& path) {
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) {
    info.st_mode = 0;
  }
  return info;
}

mode_t Umask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

Q_DECLARE_METATYPE(Target)

class TestOutputTargets : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(QFile::exists(QStringLiteral(TORIMOA_EXECUTABLE))); }

  void targets_data() {
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("said");  // what the one line on stderr holds; empty: nothing
    const struct {
      const char* name;
      Target target;
      int exitCode;
      const char* said;
    } cases[] = {
        {"a new file", Target::NewFile, 0, ""},
        {"a private file", Target::ExistingPrivateFile, 0, ""},
        {"a link to a file", Target::LinkToFile, 0, ""},
        {"a link to nothing yet", Target::DanglingLink, 0, ""},
        {"a FIFO", Target::Fifo, 0, ""},
        {"a folder", Target::Folder, 1, "it is a folder, not a file"},
        {"in a missing folder", Target::MissingFolder, 1,
         "cannot be written (No such file or directory)"},
        {"a name that is not UTF-8", Target::NotUtf8Name, 0, ""},
        {"standard output", Target::StandardOutput, 0, ""},
        {"/dev/stdout into a pipe", Target::DevStdout, 0, ""},
        {"a full disk", Target::FullDisk, 1, "cannot be written (No space left on device)"},
        {"a copy of /dev/null", Target::NullDevice, 0, ""},
        {"a copy of /dev/full", Target::FullDevice, 1,
         "cannot be written (No space left on device)"},
    };
    for (const QByteArray& word : {QByteArray("print"), QByteArray("glyphs")}) {
      for (const auto& c : cases) {
        QTest::addRow("%s: %s", word.constData(), c.name)
            << word << c.target << c.exitCode << QByteArray(c.said);
      }
    }
  }

  void targets() {
    QFETCH(QByteArray, word);
    QFETCH(Target, target);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, said);
    const bool root = geteuid() == 0;
    if ((target == Target::FullDisk || target == Target::NullDevice ||
         target == Target::FullDevice) &&
        !root) {
      QSKIP("needs root: mount and mknod");
    }
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray dir = QFile::encodeName(temporary.path());
    const QByteArray magic = word == "print" ? QByteArray("%PDF-") : QByteArray("\x89PNG\r\n");
    const QByteArrayList wordArgs =
        word == "print" ? QByteArrayList{"print", "--row", "int-addsub", "--seed", "1", "--pdf"}
                        : QByteArrayList{"glyphs", "--cell", "24", "--png"};

    QByteArray path = dir + "/out";
    QByteArray tail;
    QProcess reader;     // the other end of the FIFO
    QByteArray mounted;  // the small disk, unmounted before its folder goes
    QByteArray made;     // a file to remove by its bytes
    const auto cleanUp = qScopeGuard([&mounted, &made] {
      if (!mounted.isEmpty()) {
        umount(mounted.constData());
      }
      if (!made.isEmpty()) {
        unlink(made.constData());
      }
    });
    switch (target) {
      case Target::NewFile:
      case Target::MissingFolder:
        if (target == Target::MissingFolder) {
          path = dir + "/missing/out";
        }
        break;
      case Target::ExistingPrivateFile:
        QVERIFY(WriteFile(path, kOld));
        QCOMPARE(chmod(path.constData(), 0600), 0);
        if (root) {
          QCOMPARE(chown(path.constData(), kNobody, kNobody), 0);
        }
        break;
      case Target::LinkToFile:
        QVERIFY(WriteFile(dir + "/real", kOld));
        QCOMPARE(symlink("real", path.constData()), 0);
        break;
      case Target::DanglingLink:
        QCOMPARE(symlink("made", path.constData()), 0);
        break;
      case Target::Fifo:
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
        reader.setStandardOutputFile(QFile::decodeName(dir + "/read"));
        reader.start(QStringLiteral("cat"), {QFile::decodeName(path)});
        QVERIFY(reader.waitForStarted());
        break;
      case Target::Folder:
        path = dir + "/folder";
        QVERIFY(QDir().mkdir(QFile::decodeName(path)));
        break;
      case Target::NotUtf8Name:
        path = dir + "/bl\xe5-\xff\xfe.out";
        // QTemporaryDir, which works with Unicode names, cannot remove it.
        made = path;
        break;
      case Target::StandardOutput:
        path = "-";
        break;
      case Target::DevStdout:
        path = "/dev/stdout";
        tail = "| cat";
        break;
      case Target::FullDisk: {
        const QByteArray disk = dir + "/disk";
        QVERIFY(QDir().mkdir(QFile::decodeName(disk)));
        if (mount("tmpfs", disk.constData(), "tmpfs", 0, "size=8k") != 0) {
          QSKIP("tmpfs cannot be mounted here");
        }
        mounted = disk;
        path = disk + "/out";
        QVERIFY(WriteFile(path, kOld));
        break;
      }
      case Target::NullDevice:
      case Target::FullDevice:
        QCOMPARE(mknod(path.constData(), S_IFCHR | 0666,
                       makedev(1, target == Target::NullDevice ? 3 : 7)),
                 0);
        break;
    }
    const struct stat before = Lstat(path);

    const Outcome o =
        RunFromShell(QByteArrayList{wordArgs}
                         << (path == "-" || path.startsWith("/dev/") ? path : ShellBytes(path)),
                     tail);
    QVERIFY(o.finished);
    QCOMPARE(o.exitCode, exitCode);
    if (said.isEmpty()) {
      QCOMPARE(o.err, QByteArray());
    } else {
      QCOMPARE(o.err.count('\n'), 1);
      QVERIFY2(o.err.startsWith("torimoa " + word + ": "), o.err.constData());
      QVERIFY2(o.err.contains(said), o.err.constData());
    }

    // What is on disk now.
    const struct stat after = Lstat(path);
    switch (target) {
      case Target::NewFile:
      case Target::NotUtf8Name:
        QVERIFY(Contents(path).startsWith(magic));
        QCOMPARE(after.st_mode & kPermissionBits, 0666 & ~Umask());
        QCOMPARE(Entries(dir), QByteArrayList{path.mid(dir.size() + 1)});
        break;
      case Target::ExistingPrivateFile:
        QVERIFY(Contents(path).startsWith(magic));
        QCOMPARE(after.st_mode & kPermissionBits, mode_t{0600});
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(Entries(dir), QByteArrayList{"out"});
        break;
      case Target::LinkToFile:
      case Target::DanglingLink: {
        const QByteArray real = dir + (target == Target::LinkToFile ? "/real" : "/made");
        QVERIFY(S_ISLNK(after.st_mode));
        QCOMPARE(QFile::symLinkTarget(QFile::decodeName(path)), QFile::decodeName(real));
        QVERIFY(Contents(real).startsWith(magic));
        QByteArrayList names{real.mid(dir.size() + 1), "out"};
        std::sort(names.begin(), names.end());
        QCOMPARE(Entries(dir), names);
        break;
      }
      case Target::Fifo:
        QVERIFY(reader.waitForFinished(60000));
        QVERIFY(S_ISFIFO(after.st_mode));
        QVERIFY(Contents(dir + "/read").startsWith(magic));
        QCOMPARE(Entries(dir), (QByteArrayList{"out", "read"}));
        break;
      case Target::Folder:
        QVERIFY(S_ISDIR(after.st_mode));
        QCOMPARE(Entries(path), QByteArrayList());
        QCOMPARE(Entries(dir), QByteArrayList{"folder"});
        break;
      case Target::MissingFolder:
        QCOMPARE(Entries(dir), QByteArrayList());
        break;
      case Target::StandardOutput:
      case Target::DevStdout:
        QVERIFY(o.out.startsWith(magic));
        QVERIFY(o.out.endsWith(word == "print" ? QByteArray("%%EOF\n")
                                               : QByteArray("IEND\xae\x42\x60\x82")));
        break;
      case Target::FullDisk:
        QCOMPARE(Contents(path), kOld);
        QCOMPARE(Entries(dir + "/disk"), QByteArrayList{"out"});
        break;
      case Target::NullDevice:
      case Target::FullDevice:
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(Entries(dir), QByteArrayList{"out"});
        break;
    }
    if (target != Target::StandardOutput && target != Target::DevStdout) {
      QCOMPARE(o.out, QByteArray());
    }
  }

  // glyphs writes two files or neither: a second one that cannot be written
  // leaves no first one behind, nor changes one that was there.
  void glyphsWritesBothFilesOrNeither_data() {
    QTest::addColumn<bool>("oldFirst");
    QTest::newRow("the first is new") << false;
    QTest::newRow("the first was there") << true;
  }

  void glyphsWritesBothFilesOrNeither() {
    QFETCH(bool, oldFirst);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray dir = QFile::encodeName(temporary.path());
    if (oldFirst) {
      QVERIFY(WriteFile(dir + "/first.png", kOld));
    }
    const Outcome o =
        RunFromShell({"glyphs", "--cell", "24", "--png", ShellBytes(dir + "/first.png"), "--window",
                      ShellBytes(dir + "/missing/second.png")});
    QCOMPARE(o.exitCode, 1);
    QCOMPARE(o.err.count('\n'), 1);
    QVERIFY2(o.err.contains("second.png': cannot be written (No such file or directory)"),
             o.err.constData());
    if (oldFirst) {
      QCOMPARE(Contents(dir + "/first.png"), kOld);
      QCOMPARE(Entries(dir), QByteArrayList{"first.png"});
    } else {
      QCOMPARE(Entries(dir), QByteArrayList());
    }
  }

  // A PDF or PNG is no text for a terminal.
  void standardOutputOnATerminalIsRefused_data() {
    QTest::addColumn<QString>("args");
    QTest::newRow("print") << QStringLiteral("print --row int-addsub --pdf -");
    QTest::newRow("glyphs") << QStringLiteral("glyphs --png -");
  }

  void standardOutputOnATerminalIsRefused() {
    QFETCH(QString, args);
    // `script` gives the program a terminal; its output is what the terminal showed.
    QProcess script;
    script.start(QStringLiteral("script"),
                 {QStringLiteral("-qec"), QStringLiteral("'%1' %2").arg(TORIMOA_EXECUTABLE, args),
                  QStringLiteral("/dev/null")});
    QVERIFY(script.waitForFinished(120000));
    QCOMPARE(script.exitCode(), 1);
    const QByteArray shown = script.readAllStandardOutput();
    QVERIFY2(shown.contains("standard output is a terminal"), shown.constData());
    QVERIFY2(!shown.contains("%PDF") && !shown.contains("\x89PNG"), shown.constData());
  }
};

QTEST_GUILESS_MAIN(TestOutputTargets)
#include "tst_outputtargets.moc"
