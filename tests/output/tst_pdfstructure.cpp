// Files from the real press (a generator, its print run, the PDF target) as
// qpdf reads them. Poppler quietly repairs a broken cross-reference table;
// qpdf reports it, so every file here must pass its check with no error and
// no warning. Pages carry their glyph strokes up to two sheets and refer to
// shared glyph forms from three on, each form with its resources and a box.

#include <QtTest>

#include <QJsonArray>
#include <QJsonObject>
#include <QPageSize>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "AnswerKey.h"
#include "FileSink.h"
#include "FilledGlyphs.h"
#include "GlyphTable.h"
#include "PdfDocument.h"
#include "PdfProbe.h"
#include "PdfTarget.h"
#include "Workbench.h"

using namespace torimoa;
using torimoa::test::CheckWithQpdf;
using torimoa::test::ObjectsByQpdf;

namespace {

// Passes everything on to a target and keeps the page size it reported.
class PageSizeSeen final : public PrintTarget {
 public:
  explicit PageSizeSeen(PrintTarget& inner) : inner_(inner) {}
  std::string name() const override { return inner_.name(); }
  TargetStatus prepare() override { return inner_.prepare(); }
  PageSize pageSize() override { return seen = inner_.pageSize(); }
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t count) override {
    return inner_.beginSheet(sheet, count);
  }
  SheetCanvas& canvas() override { return inner_.canvas(); }
  TargetStatus endSheet() override { return inner_.endSheet(); }
  void abandon() override { inner_.abandon(); }
  PageSize seen;

 private:
  PrintTarget& inner_;
};

// "4 0 R" as qpdf writes a reference, to its key among the objects.
QString ObjectKey(const QJsonValue& reference) {
  return QStringLiteral("obj:") + reference.toString();
}

}  // namespace

class PdfStructureTest : public QObject {
  Q_OBJECT

  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void pressedSheetsReadCleanly_data() {
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("key");
    for (const int sheets : {1, 2, 3, 20}) {
      for (const bool answers : {false, true}) {
        QTest::addRow("%d sheets%s", sheets, answers ? ", answers" : "")
            << sheets << answers << false;
      }
    }
    // The answer key's pages follow the sheets in the same file.
    for (const int sheets : {1, 2, 9, 30}) {
      QTest::addRow("%d sheets, answer key", sheets) << sheets << false << true;
    }
    QTest::addRow("3 sheets, answers and answer key") << 3 << true << true;
  }

  void pressedSheetsReadCleanly() {
    QFETCH(int, sheets);
    QFETCH(bool, answers);
    QFETCH(bool, key);
    const QString file = dir_.filePath(
        QStringLiteral("press-%1-%2-%3.pdf").arg(sheets).arg(answers ? 1 : 0).arg(key ? 1 : 0));

    // The press: fraction sums and differences, 20 to a sheet, a fixed seed.
    PressRequest request{RowId::FractionAddSub, {}, 3};
    request.settings.sheets = sheets;
    request.settings.perSheet = 20;
    request.settings.answers = answers;
    request.settings.answerKey = key;
    Workbench workbench;
    PdfTarget pdf(std::make_unique<FileSink>(file.toStdString()),
                  PointsOf(QPageSize(QPageSize::A4)), table_);
    PageSizeSeen target(pdf);
    const PrintOutcome outcome = workbench.press(request, target);
    QVERIFY2(outcome.result == PrintResult::Printed, outcome.reason.c_str());
    const std::int64_t keyPages =
        key ? AnswerKeyPageCount(ComputeAnswerKeyLayout(target.seen, 20), sheets) : 0;
    QCOMPARE(outcome.keyPages, keyPages);
    QCOMPARE(outcome.keyPagesPrinted, keyPages);
    // What a face is told before the run, from the paper alone.
    QCOMPARE(PagesOfRun(request, target.seen).keyPages, keyPages);
    QVERIFY(!key || keyPages >= 1);

    const auto check = CheckWithQpdf(file);
    QVERIFY2(check.clean, qPrintable(QStringLiteral("qpdf --check: ") + check.output));

    const QJsonObject objects = ObjectsByQpdf(file);
    QVERIFY(!objects.isEmpty());
    int pages = 0;
    QSet<QString> forms;
    QSet<QString> used;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
      const QJsonObject object = it.value().toObject();
      const QJsonObject form = object.value("stream").toObject().value("dict").toObject();
      if (form.value("/Subtype").toString() == QStringLiteral("/Form")) {
        forms.insert(it.key());
        QVERIFY2(form.value("/Resources").isObject(), qPrintable(it.key()));
        const QJsonArray box = form.value("/BBox").toArray();
        QVERIFY2(box.size() == 4 && box[0].toDouble() < box[2].toDouble() &&
                     box[1].toDouble() < box[3].toDouble(),
                 qPrintable(it.key()));
      }
      const QJsonObject page = object.value("value").toObject();
      if (page.value("/Type").toString() == QStringLiteral("/Page")) {
        ++pages;
        const QJsonObject xobjects =
            page.value("/Resources").toObject().value("/XObject").toObject();
        for (const QJsonValue reference : xobjects) {
          used.insert(ObjectKey(reference));
        }
      }
    }
    QCOMPARE(pages, sheets + keyPages);
    // Every form a page uses is there, and every form is used.
    QCOMPARE(used, forms);
    if (sheets + keyPages >= kSharedGlyphsFromSheets) {
      // A form for each glyph the sheets show: digits, signs, the header,
      // circled numbers.
      QVERIFY2(forms.size() > 20, qPrintable(QString::number(forms.size())));
    } else {
      QVERIFY(forms.isEmpty());
    }
  }
};

QTEST_MAIN(PdfStructureTest)
#include "tst_pdfstructure.moc"
