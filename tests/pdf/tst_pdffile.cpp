// The PDF file layer: numbered objects, their offsets in a cross-reference
// table that qpdf reads without complaint, and the size limit that keeps every
// offset within the table's ten digits, refused before a byte passes it.

#include <QtTest>

#include <QLocale>
#include <QTemporaryDir>
#include <cstdint>
#include <limits>
#include <vector>

#include "PdfFile.h"
#include "PdfProbe.h"
#include "PdfXref.h"
#include "StringSink.h"

using namespace torimoa;
using torimoa::test::CheckWithQpdf;
using torimoa::test::ReadXref;
using torimoa::test::StringSink;
using torimoa::test::Xref;

namespace {

// A one-page document by hand: catalogue 1, page tree 2, content 3, page 4,
// document information 5.
bool WriteSmallDocument(PdfFile& file) {
  const int catalogue = file.newObject();
  const int pages = file.newObject();
  const int content = file.newObject();
  file.writeStream(content, {}, "4 w 20 20 m 180 180 l S\n", PdfFile::Compression::Tight);
  const int page = file.newObject();
  file.writeObject(page,
                   "<</Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources <<>> "
                   "/Contents 3 0 R>>");
  file.writeObject(pages, "<</Type /Pages /Kids [4 0 R] /Count 1>>");
  file.writeObject(catalogue, "<</Type /Catalog /Pages 2 0 R>>");
  const int info = file.newObject();
  file.writeObject(info, "<</Producer (test)>>");
  return file.finish(catalogue, info);
}

QByteArray Bytes(const StringSink& sink) {
  return QByteArray::fromStdString(sink.bytes());
}

QByteArray SmallDocument(std::int64_t mostBytes) {
  StringSink sink;
  PdfFile file(sink, mostBytes);
  WriteSmallDocument(file);
  return Bytes(sink);
}

QString LimitReason(std::int64_t mostBytes) {
  return QStringLiteral(
             "the PDF would grow past %1 bytes, more than its cross-reference table can "
             "address; print fewer sheets")
      .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(mostBytes)));
}

// A device that takes bytes without keeping them, like a file on a disk of
// `capacity` bytes that refuses what does not fit. Writes shorter than a
// mebibyte after the last longer one are kept, so the end of a file can be
// read.
class SinkDevice final : public ByteSink {
 public:
  explicit SinkDevice(std::int64_t capacity = std::numeric_limits<std::int64_t>::max())
      : capacity_(capacity) {}
  std::int64_t taken() const { return taken_; }
  const QByteArray& tail() const { return tail_; }
  std::int64_t tailStart() const { return taken_ - tail_.size(); }

  bool write(std::string_view bytes) override {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size > capacity_ - taken_) {
      return false;
    }
    taken_ += size;
    if (size < kKept) {
      tail_.append(bytes.data(), static_cast<qsizetype>(size));
    } else {
      tail_.clear();
    }
    return true;
  }

 private:
  static constexpr std::int64_t kKept = std::int64_t{1} << 20;
  std::int64_t capacity_;
  std::int64_t taken_ = 0;
  QByteArray tail_;
};

// Objects of 128 MiB each: some 75 of them reach the ten-digit limit.
std::string_view Block() {
  static const std::string block(std::size_t{128} << 20, ' ');
  return block;
}

}  // namespace

class PdfFileTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // qpdf reads the file without a warning, and the table points at each
  // object's first line.
  void smallDocumentReadByQpdf() {
    const QByteArray pdf = SmallDocument(PdfFile::kMostBytes);
    const QString name = dir_.filePath(QStringLiteral("small.pdf"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(pdf), pdf.size());
    file.close();
    const auto check = CheckWithQpdf(name);
    QVERIFY2(check.clean, qPrintable(check.output));
    const Xref xref = ReadXref(pdf);
    QVERIFY2(xref.problem.isEmpty(), qPrintable(xref.problem));
    QCOMPARE(xref.offsets.size(), std::size_t{5});
    for (std::size_t i = 0; i < xref.offsets.size(); ++i) {
      const QByteArray line = QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n";
      QVERIFY2(pdf.mid(static_cast<qsizetype>(xref.offsets[i])).startsWith(line),
               qPrintable(QStringLiteral("object %1").arg(i + 1)));
    }
  }

  // Every limit below the document's size stops it at the write that would
  // pass the limit: what was written before is whole, nothing of that write
  // or after it is, and the reason names the limit. At the size, the document
  // is written whole.
  void limitRefusesTheWriteThatWouldPassIt() {
    const QByteArray whole = SmallDocument(PdfFile::kMostBytes);
    QVERIFY(ReadXref(whole).problem.isEmpty());
    for (std::int64_t limit = 0; limit <= whole.size() + 1; ++limit) {
      StringSink buffer;
      PdfFile file(buffer, limit);
      const bool written = WriteSmallDocument(file);
      const QString at = QStringLiteral("limit %1").arg(limit);
      if (limit >= whole.size()) {
        QVERIFY2(written && file.ok(), qPrintable(at));
        QCOMPARE(Bytes(buffer), whole);
        continue;
      }
      QVERIFY2(!written && !file.ok(), qPrintable(at));
      QCOMPARE(QString::fromStdString(file.failure()), LimitReason(limit));
      QVERIFY2(Bytes(buffer).size() <= limit, qPrintable(at));
      QVERIFY2(whole.startsWith(Bytes(buffer)), qPrintable(at));
      QCOMPARE(file.size(), Bytes(buffer).size());
    }
  }

  // The real limit, on a device that only counts: the largest file the table
  // addresses, whatever larger limit is asked for.
  void defaultLimitIsWhatTenDigitsAddress_data() {
    QTest::addColumn<qint64>("asked");  // 0: the constructor's default
    QTest::newRow("default") << qint64{0};
    QTest::newRow("the limit itself") << qint64{9'999'999'999};
    QTest::newRow("more than the table addresses") << qint64{20'000'000'000};
  }

  void defaultLimitIsWhatTenDigitsAddress() {
    QFETCH(qint64, asked);
    SinkDevice device;
    std::unique_ptr<PdfFile> file =
        asked == 0 ? std::make_unique<PdfFile>(device) : std::make_unique<PdfFile>(device, asked);
    std::int64_t blocks = 0;
    while (blocks < 100 && file->writeObject(file->newObject(), Block())) {
      ++blocks;
    }
    QCOMPARE(blocks, std::int64_t{74});  // 75 blocks are past 9,999,999,999 bytes
    QCOMPARE(QString::fromStdString(file->failure()), LimitReason(9'999'999'999));
    QVERIFY(device.taken() <= 9'999'999'999);
    QCOMPARE(device.taken(), file->size());
    // Nothing more once refused.
    QVERIFY(!file->finish(1, 1));
    QCOMPARE(device.taken(), file->size());
  }

  // Offsets of ten digits, close to the limit, stand whole in the table.
  void offsetsOfTenDigitsInTheTable() {
    SinkDevice device;
    PdfFile file(device);
    std::vector<std::int64_t> offsets;
    for (int i = 0; i < 74; ++i) {
      offsets.push_back(file.size());
      QVERIFY(file.writeObject(file.newObject(), Block()));
    }
    offsets.push_back(file.size());
    const int last = file.newObject();
    QVERIFY(file.writeObject(last, "<</Type /Catalog>>"));
    QVERIFY2(file.finish(last, last), file.failure().c_str());
    QVERIFY(file.size() > 9'900'000'000 && file.size() <= 9'999'999'999);
    const Xref xref = ReadXref(device.tail(), device.tailStart());
    QVERIFY2(xref.problem.isEmpty(), qPrintable(xref.problem));
    QVERIFY(xref.offsets == offsets);
    QVERIFY(offsets.back() >= 1'000'000'000);
  }

  // An object numbered but never written, written twice, or never numbered
  // would leave the table wrong: the file refuses to go on.
  void everyObjectWrittenOnce_data() {
    QTest::addColumn<int>("mistake");
    QTest::addColumn<QString>("reason");
    QTest::newRow("never written") << 0 << QStringLiteral("object 2 was never written");
    QTest::newRow("written twice") << 1 << QStringLiteral("object 1 was written twice");
    QTest::newRow("never numbered") << 2 << QStringLiteral("object 3 was never numbered");
  }

  void everyObjectWrittenOnce() {
    QFETCH(int, mistake);
    QFETCH(QString, reason);
    StringSink buffer;
    PdfFile file(buffer);
    const int first = file.newObject();
    const int second = file.newObject();
    QVERIFY(file.writeObject(first, "<<>>"));
    if (mistake == 1) {
      QVERIFY(!file.writeObject(first, "<<>>"));
    } else if (mistake == 2) {
      QVERIFY(!file.writeStream(second + 1, {}, "0 0 m", PdfFile::Compression::Fast));
    }
    const std::size_t before = buffer.bytes().size();
    QVERIFY(!file.finish(first, second));
    QCOMPARE(QString::fromStdString(file.failure()), reason);
    QCOMPARE(buffer.bytes().size(), before);
  }

  // A device that stops taking bytes (a full disk) fails the file for good.
  void refusedBytesFailTheFile() {
    SinkDevice device(100);
    PdfFile file(device);
    const int first = file.newObject();
    QVERIFY(!file.writeObject(first, std::string(200, ' ')));
    QCOMPARE(QString::fromStdString(file.failure()), QStringLiteral("cannot be written"));
    const std::int64_t taken = device.taken();
    QVERIFY(!file.writeObject(file.newObject(), "<<>>"));
    QVERIFY(!file.finish(first, first));
    QCOMPARE(device.taken(), taken);
  }
};

QTEST_APPLESS_MAIN(PdfFileTest)
#include "tst_pdffile.moc"
