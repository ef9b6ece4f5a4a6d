// A press as a link: every request written as a link's query reads back as
// the same request; a link's address, fragment and percent-encoding are
// read as a browser writes them; whatever a link cannot give (a name that
// is no field's, a value the field does not take or outside its limits, a
// field given twice, a missing row) takes its default with one trouble
// each, and the teacher's message names those settings in her words.

#include <QtTest>

#include <string>
#include <vector>

#include "Phrases.h"
#include "RequestLink.h"

using namespace torimoa;

namespace {

// Builds the QString from the view's pointer and explicit size, so a view need not end in NUL and
// any NUL inside it is kept.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The request a press of a row's largest count makes with every other
// setting at its default.
PressRequest DefaultPress(RowId row = RowId::IntegerAddSub) {
  PressRequest request;
  request.row = row;
  // Only the per-sheet count is changed from PressRequest's own defaults, taken from the last
  // entry of the row's counts; the seed and every other setting keep their default values.
  request.settings.perSheet = RowOf(row).counts.back();
  return request;
}

// Equality over the row, the seed and each Settings member named here; a member not named, such as
// previewSheets, never makes two requests differ.
bool Same(const PressRequest& a, const PressRequest& b) {
  const Settings& x = a.settings;
  const Settings& y = b.settings;
  return a.row == b.row && a.seed == b.seed && x.perSheet == y.perSheet && x.sheets == y.sheets &&
         x.maxInteger == y.maxInteger && x.addSubDigits == y.addSubDigits &&
         x.maxDenominator == y.maxDenominator && x.maxWhole == y.maxWhole &&
         x.addSubPlaces == y.addSubPlaces && x.mulDivPlaces == y.mulDivPlaces &&
         x.answers == y.answers && x.answerKey == y.answerKey;
}

// Keeps the troubles' order, so a comparison with an expected list checks order as well as fields;
// nullopt stands for a trouble tied to no field.
std::vector<std::optional<FieldId>> FieldsOf(const std::vector<LinkTrouble>& troubles) {
  std::vector<std::optional<FieldId>> fields;
  for (const LinkTrouble& trouble : troubles) {
    fields.push_back(trouble.field);
  }
  return fields;
}

// Joins every reason with "; " so a failed check shows all of them on one line.
QString Why(const std::vector<LinkTrouble>& troubles) {
  QStringList lines;
  for (const LinkTrouble& trouble : troubles) {
    lines << Text(trouble.why);
  }
  return lines.join(QStringLiteral("; "));
}

}  // namespace

using Fields = std::vector<std::optional<FieldId>>;
// Registers these types so QTest data columns can carry them and QCOMPARE can print them.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(PressRequest)

class TestRequestLink : public QObject {
  Q_OBJECT

 private slots:
  // One row per generator row and each of its counts, then two extremes: 100000 sheets (100001 is
  // refused below), the smallest int as the largest integer, and the seed at both 0 and the
  // largest 64-bit value.
  void everyRequestReadsBack_data() {
    QTest::addColumn<PressRequest>("request");
    for (const GeneratorRow& row : kGeneratorRows) {
      for (const int count : row.counts) {
        PressRequest request = DefaultPress(row.id);
        request.settings.perSheet = count;
        QTest::addRow("%s %d", row.name.data(), count) << request;
      }
    }
    PressRequest every = DefaultPress(RowId::IntegerMixed);
    every.settings = {.sheets = 100'000,
                      .perSheet = 5,
                      .maxInteger = -2'147'483'647 - 1,
                      .addSubDigits = 2,
                      .maxDenominator = 10,
                      .maxWhole = 99,
                      .answers = true,
                      .answerKey = true,
                      .addSubPlaces = 0,
                      .mulDivPlaces = 1};
    // 2^64 - 1, the largest std::uint64_t, which must come back without overflowing.
    every.seed = 18'446'744'073'709'551'615ULL;
    QTest::newRow("every field at an end") << every;
    PressRequest seedZero = DefaultPress(RowId::FractionAddSub);
    seedZero.seed = 0;
    seedZero.settings.addSubDigits = 1;
    QTest::newRow("seed 0, 3 digits") << seedZero;
  }

  void everyRequestReadsBack() {
    QFETCH(PressRequest, request);
    const std::string query = RequestLinkQuery(request);
    // The same query must read back identically when bare, after a web address, with a leading ?
    // and a trailing fragment, and after a file path with a drive letter.
    for (const std::string& link :
         {query, "https://example.org/torimoa/?" + query, "?" + query + "#preview",
          "file:///C:/Users/t/torimoa.html?" + query}) {
      const LinkReading reading = ReadRequestLink(link);
      QVERIFY2(reading.troubles.empty(), qPrintable(Why(reading.troubles)));
      QVERIFY2(Same(reading.request, request), link.c_str());
    }
  }

  // The command line's words for the fields: one vocabulary.
  void theCommandLinesWords() {
    // The expected text pins the field order, the names and 0/1 for booleans, and shows that
    // fields still at their defaults are written out too.
    PressRequest request = DefaultPress(RowId::FractionAddSub);
    request.settings.perSheet = 20;
    request.settings.sheets = 30;
    request.seed = 123456789;
    QCOMPARE(Text(RequestLinkQuery(request)),
             QStringLiteral("row=frac-addsub&per-sheet=20&sheets=30&max-int=1000&digits=2&"
                            "max-den=36&max-whole=25&addsub-places=2&muldiv-places=2&answers=0&"
                            "answer-key=0&seed=123456789"));
  }

  void brokenLinksTakeTheDefaults_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<PressRequest>("request");
    QTest::addColumn<Fields>("troubles");
    // Builds an expected request: the row's default press with one change applied.
    const auto with = [](RowId row, auto change) {
      PressRequest request = DefaultPress(row);
      change(request);
      return request;
    };
    // Without a row the reading falls back to IntegerAddSub and reports the row as its only
    // trouble.
    QTest::newRow("empty") << "" << DefaultPress() << Fields{FieldId::Row};
    QTest::newRow("an address alone")
        << "https://example.org/?" << DefaultPress() << Fields{FieldId::Row};
    // An unknown name is a trouble with no field, and the names around it are still read.
    QTest::newRow("unknown name") << "?row=frac-addsub&colour=red&per-sheet=10"
                                  << with(RowId::FractionAddSub,
                                          [](PressRequest& r) { r.settings.perSheet = 10; })
                                  << Fields{std::nullopt};
    // An unknown row falls back to IntegerAddSub, yet sheets=3 is still applied to that fallback
    // row.
    QTest::newRow("unknown row") << "?row=int-pow&sheets=3"
                                 << with(RowId::IntegerAddSub,
                                         [](PressRequest& r) { r.settings.sheets = 3; })
                                 << Fields{FieldId::Row};
    // max-den=5 is outside its limits, so only that field takes its default while max-whole=12
    // stands.
    QTest::newRow("outside limits")
        << "?row=frac-addsub&max-den=5&max-whole=12"
        << with(RowId::FractionAddSub, [](PressRequest& r) { r.settings.maxWhole = 12; })
        << Fields{FieldId::MaxDenominator};
    // A field given twice keeps neither value: sheets takes its default and earns one trouble, not
    // two.
    QTest::newRow("given twice") << "?row=int-addsub&sheets=2&sheets=3&max-int=50"
                                 << with(RowId::IntegerAddSub,
                                         [](PressRequest& r) { r.settings.maxInteger = 50; })
                                 << Fields{FieldId::Sheets};
    QTest::newRow("count the row lacks")
        << "?row=dec-mixed&per-sheet=30" << DefaultPress(RowId::DecimalMixed)
        << Fields{FieldId::PerSheet};
    // 100001 is one past the largest sheet count read back above; 0 is refused as well.
    QTest::newRow("too many sheets")
        << "?row=int-muldiv&sheets=100001" << DefaultPress(RowId::IntegerMulDiv)
        << Fields{FieldId::Sheets};
    QTest::newRow("no sheet") << "?row=int-muldiv&sheets=0" << DefaultPress(RowId::IntegerMulDiv)
                              << Fields{FieldId::Sheets};
    // Exponent notation, an out-of-range digit count, a word for a boolean, a negative seed and a
    // bare % each cost only their own field, one trouble apiece, in the order listed here rather
    // than the link's.
    QTest::newRow("garbage values")
        << "?row=int-addsub&max-int=1e3&digits=5&answers=yes&seed=-1&addsub-places=%"
        << DefaultPress()
        << Fields{FieldId::MaxInteger, FieldId::AddSubDigits, FieldId::AddSubPlaces, FieldId::Seed,
                  FieldId::Answers};
    // A 4000-character value is refused as a single trouble on its field, not read as a number.
    QTest::newRow("a value too long") << "?row=int-addsub&max-int=" + QString(4000, '7')
                                      << DefaultPress() << Fields{FieldId::MaxInteger};
    // Percent escapes decode in names and values (%2D to '-', %32%30 to "20"), and empty parts
    // between ampersands are skipped without any trouble.
    QTest::newRow("percent-encoded, + and empty parts")
        << "?&row=int%2Daddsub&&per-sheet=%32%30&answers=1&"
        << with(RowId::IntegerAddSub,
                [](PressRequest& r) {
                  r.settings.perSheet = 20;
                  r.settings.answers = true;
                })
        << Fields{};
    // A + in a query decodes to a space, as browsers write form data, and " 3" is no number.
    QTest::newRow("a space is no number")
        << "?row=int-addsub&sheets=+3" << DefaultPress() << Fields{FieldId::Sheets};
    // A NUL and an escape sequence spoil the row value, and a name that decodes to a newline is
    // unknown; the checks below require the reasons to carry none of these bytes.
    QTest::newRow("control characters and a NUL")
        << "?row=int-addsub%00%1B[2J&%0A=1" << DefaultPress() << Fields{std::nullopt, FieldId::Row};
  }

  void brokenLinksTakeTheDefaults() {
    QFETCH(QString, link);
    QFETCH(PressRequest, request);
    QFETCH(Fields, troubles);
    const LinkReading reading = ReadRequestLink(link.toStdString());
    QVERIFY2(Same(reading.request, request), qPrintable(Why(reading.troubles)));
    QCOMPARE(FieldsOf(reading.troubles), troubles);
    for (const LinkTrouble& trouble : reading.troubles) {
      // One line each of printable ASCII: nothing from the link that steers
      // a terminal or a console.
      QVERIFY(!trouble.why.empty());
      for (const char c : trouble.why) {
        // On failure the reason is shown percent-encoded, so any control byte in it is visible
        // rather than acted on.
        QVERIFY2(c >= 0x20 && c < 0x7f, qPrintable(Text(trouble.why).toUtf8().toPercentEncoding()));
      }
    }
  }

  // No troubles means no message at all.
  void theTeachersMessage() {
    QVERIFY(LinkTroubleMessage({}).empty());
    // max-den given twice, an unknown name and digits=9 together: three troubles of different
    // kinds in one message.
    const LinkReading reading =
        ReadRequestLink("?row=frac-addsub&max-den=5&max-den=7&colour=red&digits=9");
    const QString message = Text(LinkTroubleMessage(reading.troubles));
    // The captions of the window and the page, each once; unknown names are
    // not repeated from the link.
    QCOMPARE(message.count(Text(ControlOf(ControlId::MaxDenominator).caption)), 1);
    QVERIFY(message.contains(Text(ControlOf(ControlId::AddSubDigits).caption)));
    QVERIFY(message.contains(QStringLiteral("知らない項目")));
    QVERIFY(!message.contains(QStringLiteral("colour")));
    QVERIFY(message.contains(QStringLiteral("最初の設定")));
  }
};

QTEST_GUILESS_MAIN(TestRequestLink)
#include "tst_requestlink.moc"
