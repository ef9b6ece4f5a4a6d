// The request a press hands the engine, read once for every face: from the
// browser page's JSON (ReadPressRequestJson) and from the command line's
// arguments (RequestReader::takeArgument), for the window's settings (any
// count, any sheets) and for a press (a count the row offers, at most
// kMostSheets sheets); values brought within their limits with a note, and
// errors that name the field as that face names it and quote the value
// given. A request written as JSON reads back as the same request.

#include <QtTest>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "PressRequest.h"

using namespace torimoa;

namespace {

// The top of the seed range, 2^64 − 1 = 18446744073709551615; the cases read it as a JSON number,
// as text and as an option, and expect errors about seeds to quote it as the largest.
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

// Every value of a request, for comparing and for showing a difference.
QString Describe(const PressRequest& r) {
  // Requests are compared by this text, so QCOMPARE shows both sides in full when they differ; any
  // field of the request not written here is also not compared.
  const Settings& s = r.settings;
  // The row is shown by its generator row's name, built from that name's data and size. The seed
  // shows "none" when absent, so no seed and seed 0 read differently.
  return QStringLiteral(
             "row %1, perSheet %2, sheets %3, maxInteger %4, maxDenominator %5, maxWhole %6, "
             "addSubPlaces %7, mulDivPlaces %8, answers %9, answerKey %10, seed %11, "
             "previewSheets %12")
      .arg(QString::fromUtf8(r.generatorRow().name.data(),
                             static_cast<qsizetype>(r.generatorRow().name.size())))
      .arg(s.perSheet)
      .arg(s.sheets)
      .arg(s.maxInteger)
      .arg(s.maxDenominator)
      .arg(s.maxWhole)
      .arg(s.addSubPlaces)
      .arg(s.mulDivPlaces)
      .arg(s.answers)
      .arg(s.answerKey)
      .arg(r.seed ? QString::number(*r.seed) : QStringLiteral("none"))
      .arg(r.previewSheets);
}

// Notes are compared in order as "key: given -> used" joined by "; ". The same notes in another
// order compare unequal, and no notes give an empty text.
QString Describe(const std::vector<RequestNote>& notes) {
  QStringList text;
  for (const RequestNote& note : notes) {
    text << QStringLiteral("%1: %2 -> %3")
                .arg(QString::fromUtf8(FieldOf(note.field).key.data(),
                                       static_cast<qsizetype>(FieldOf(note.field).key.size())))
                .arg(note.given)
                .arg(note.used);
  }
  return text.join(QStringLiteral("; "));
}

// What a reading comes to: a request with its notes, or an error about a
// field (or about none), naming it as `name` and quoting `quoted`, and
// mentioning whatever else it must.
struct Expected {
  // Set when the reading must succeed; then only `notes` is checked as well, and the error fields
  // are ignored.
  std::optional<PressRequest> request;
  std::vector<RequestNote> notes;
  // The field the reader must blame, or nullopt for an error about no field, such as an unknown
  // key or text that is no JSON object.
  std::optional<FieldId> errorField;
  // An empty name or quote skips that check, so a case can test just the field and mentions.
  QString name;
  QString quoted;
  QStringList mentions;
};

// The request of `row` with the defaults, changed by `change`.
template <typename Change>
PressRequest Request(RowId row, Change change) {
  // Starts from a default request, so every value the case does not set keeps its default.
  // `change` runs after the row is set and may overwrite anything.
  PressRequest request;
  request.row = row;
  change(request);
  return request;
}
// The row's request with every default. Integer-row press cases use it for int-addsub, so they
// expect that row's press to read the default count.
PressRequest Request(RowId row) {
  return Request(row, [](PressRequest&) {});
}
// A press's request: without a count, the row's largest.
PressRequest Press(RowId row, int largestCount) {
  // The caller passes the row's largest count: 30 for the integer rows and 20 for the fraction and
  // decimal rows, as the cases below show.
  return Request(row, [&](PressRequest& r) { r.settings.perSheet = largestCount; });
}

Expected Reads(const PressRequest& request, std::vector<RequestNote> notes = {}) {
  // No error field, name, quote or mentions; CheckReading ignores them when a request is expected.
  return {request, std::move(notes), std::nullopt, {}, {}, {}};
}
Expected Fails(std::optional<FieldId> field, const QString& name, const QString& quoted,
               const QStringList& mentions = {}) {
  return {std::nullopt, {}, field, name, quoted, mentions};
}

// Shared by the JSON and command-line tests. A success compares the request and notes by their
// descriptions; a failure checks that the error is one line, the blamed field, the leading name,
// the quoted value and each mention.
void CheckReading(const std::optional<std::string>& error, std::optional<FieldId> errorField,
                  const std::optional<PressRequest>& request, const std::vector<RequestNote>& notes,
                  const Expected& expected) {
  if (expected.request) {
    // Shows the reader's error text if one came back where a request was expected.
    QVERIFY2(!error, error ? error->c_str() : "");
    QVERIFY(request.has_value());
    QCOMPARE(Describe(*request), Describe(*expected.request));
    QCOMPARE(Describe(notes), Describe(expected.notes));
    return;
  }
  // If a request came back instead of an error, its description says which values were read.
  QVERIFY2(error.has_value(), request ? qPrintable(Describe(*request)) : "no request");
  const QString text = QString::fromStdString(*error);
  // Errors must fit on one line, so a multi-line message fails here whatever else it says.
  QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(text));
  // Compares the optionals whole, so blaming a field where none is expected, or none where one is,
  // fails.
  QVERIFY(errorField == expected.errorField);
  if (!expected.name.isEmpty()) {
    // The field first, as this face calls it: "sheets: …", "--sheets: …",
    // "row is required …".
    QVERIFY2(text.startsWith(expected.name + QLatin1Char(':')) ||
                 text.startsWith(expected.name + QLatin1Char(' ')),
             qPrintable(text));
  }
  if (!expected.quoted.isEmpty()) {
    QVERIFY2(text.contains(expected.quoted), qPrintable(text));
  }
  for (const QString& mention : expected.mentions) {
    QVERIFY2(text.contains(mention), qPrintable(mention + QStringLiteral(" in: ") + text));
  }
}

// The nine row names an error about a missing or unknown row must list, each as it is written in a
// request.
const QStringList kAllRowNames{"int-addsub",  "int-muldiv",  "int-mixed",
                               "frac-addsub", "frac-muldiv", "frac-mixed",
                               "dec-addsub",  "dec-muldiv",  "dec-mixed"};

}  // namespace

// Lets Expected travel in a QTest data column; the aggregate is default-constructible and
// copyable, as that needs.
Q_DECLARE_METATYPE(Expected)

class TestPressRequest : public QObject {
  Q_OBJECT

 private slots:
  void readsJson_data() {
    // Press reads with RequestUse::Press, which holds counts and sheets to what a press takes;
    // false reads as the window's settings, which take any.
    QTest::addColumn<bool>("press");  // RequestUse::Press, or the window's Settings
    QTest::addColumn<QString>("json");
    QTest::addColumn<Expected>("expected");
    // The settings' request: the row with every default, and no count taken from the row.
    const auto row = [](RowId id) { return Request(id); };

    // Whole requests.
    QTest::newRow("a row alone takes its largest count")
        << true << R"({"row":"int-addsub"})" << Reads(Press(RowId::IntegerAddSub, 30));
    QTest::newRow("a fraction row's largest count")
        << true << R"({"row":"frac-mixed"})" << Reads(Press(RowId::FractionMixed, 20));
    // The window keeps the default count where a press would take frac-mixed's 20.
    QTest::newRow("the window's settings keep the count they have")
        << false << R"({"row":"frac-mixed"})" << Reads(row(RowId::FractionMixed));
    // Every key at once, each value within its limits and 5 among dec-muldiv's counts, so the
    // reading has no notes.
    QTest::newRow("every field")
        << true
        << R"({"row":"dec-muldiv","perSheet":5,"sheets":3,"maxInteger":50,"maxDenominator":12,)"
           R"("maxWhole":40,"addSubPlaces":0,"mulDivPlaces":1,"answers":true,"answerKey":true,)"
           R"("seed":7,"previewSheets":2})"
        << Reads(Request(RowId::DecimalMulDiv, [](PressRequest& r) {
             // Designated initializers must follow the order of Settings' members, so this order
             // is not free to change.
             r.settings = {.sheets = 3,
                           .perSheet = 5,
                           .maxInteger = 50,
                           .maxDenominator = 12,
                           .maxWhole = 40,
                           .answers = true,
                           .answerKey = true,
                           .addSubPlaces = 0,
                           .mulDivPlaces = 1};
             r.seed = 7;
             r.previewSheets = 2;
           }));
    // Turning both flags off matches the press defaults, so answers and answerKey default to
    // false.
    QTest::newRow("the flags off")
        << true << R"({"row":"int-addsub","answers":false,"answerKey":false})"
        << Reads(Press(RowId::IntegerAddSub, 30));
    // As settings, count 7 and 250000 sheets read unchanged; a press refuses both below.
    QTest::newRow("the window takes any count and any sheets")
        << false << R"({"row":"int-mixed","perSheet":7,"sheets":250000})"
        << Reads(Request(RowId::IntegerMixed, [](PressRequest& r) {
             r.settings.perSheet = 7;
             r.settings.sheets = 250000;
           }));
    // 100000 sheets is accepted by a press; the 100001 case below is refused and mentions 100000.
    QTest::newRow("the most sheets a press makes")
        << true << R"({"row":"int-addsub","sheets":100000})"
        << Reads(
               Request(RowId::IntegerAddSub, [](PressRequest& r) { r.settings.sheets = 100000; }));
    // A press of zero sheets reads without error.
    QTest::newRow("no sheets") << true << R"({"row":"int-addsub","sheets":0})"
                               << Reads(Request(RowId::IntegerAddSub,
                                                [](PressRequest& r) { r.settings.sheets = 0; }));

    // Limits.
    QTest::newRow("integers have no limits")
        << true << R"({"row":"int-addsub","maxInteger":-5})"
        << Reads(
               Request(RowId::IntegerAddSub, [](PressRequest& r) { r.settings.maxInteger = -5; }));
    // 10 and 99 are the ends of the fraction limits and read without a note; the note text below
    // reports the range as "10 to 99".
    QTest::newRow("the limits themselves")
        << true << R"({"row":"frac-addsub","maxDenominator":10,"maxWhole":99})"
        << Reads(Request(RowId::FractionAddSub, [](PressRequest& r) {
             r.settings.perSheet = 20;
             r.settings.maxDenominator = 10;
             r.settings.maxWhole = 99;
           }));
    // Numbers outside the limits are moved to the nearest end, and each move leaves a note of
    // given and used: 5 becomes 10, 150 becomes 99.
    QTest::newRow("brought within the limits, with notes")
        << true << R"({"row":"frac-addsub","maxDenominator":5,"maxWhole":150})"
        << Reads(Request(RowId::FractionAddSub,
                         [](PressRequest& r) {
                           r.settings.perSheet = 20;
                           r.settings.maxDenominator = 10;
                           r.settings.maxWhole = 99;
                         }),
                 {{FieldId::MaxDenominator, 5, 10}, {FieldId::MaxWhole, 150, 99}});
    // The int32 extremes still read as numbers and settle at the ends with notes; the limits hold
    // for the window's settings as much as for a press.
    QTest::newRow("from the ends of 32 bits")
        << false << R"({"row":"frac-addsub","maxDenominator":-2147483648,"maxWhole":2147483647})"
        << Reads(Request(RowId::FractionAddSub,
                         [](PressRequest& r) {
                           r.settings.maxDenominator = 10;
                           r.settings.maxWhole = 99;
                         }),
                 {{FieldId::MaxDenominator, std::numeric_limits<std::int32_t>::min(), 10},
                  {FieldId::MaxWhole, std::numeric_limits<std::int32_t>::max(), 99}});

    // Field texts, read as the window reads its fields: no error, no note.
    QTest::newRow("field texts")
        << false << R"({"row":"int-addsub","sheets":"12","maxInteger":"+40","perSheet":"abc"})"
        << Reads(Request(RowId::IntegerAddSub, [](PressRequest& r) {
             r.settings.sheets = 12;
             r.settings.maxInteger = 40;
             r.settings.perSheet = 0;
           }));
    // "5" settles at 10, and "x" reads 0 and settles at 10 too, with no note for either because
    // they came as text.
    QTest::newRow("texts outside the limits settle without a note")
        << true << R"({"row":"frac-muldiv","maxDenominator":"5","maxWhole":"x"})"
        << Reads(Request(RowId::FractionMulDiv, [](PressRequest& r) {
             r.settings.perSheet = 20;
             r.settings.maxDenominator = 10;
             r.settings.maxWhole = 10;
           }));
    // As text, 2147483648 reads 0, while the same value as a JSON number is refused below.
    QTest::newRow("a text past 32 bits reads 0")
        << false << R"({"row":"int-addsub","sheets":"2147483648"})"
        << Reads(Request(RowId::IntegerAddSub, [](PressRequest& r) { r.settings.sheets = 0; }));
    // A count given as text passes a press when the row offers it: 10 for dec-addsub.
    QTest::newRow("a count as text") << true << R"({"row":"dec-addsub","perSheet":"10"})"
                                     << Reads(Press(RowId::DecimalAddSub, 10));

    // Seeds.
    QTest::newRow("seed 0") << true << R"({"row":"int-addsub","seed":0})"
                            << Reads(Request(RowId::IntegerAddSub,
                                             [](PressRequest& r) { r.seed = 0; }));
    // A double would round this number to 2^64, so reading it back as kLargestSeed needs an
    // integer read.
    QTest::newRow("the largest seed as a number")
        << true << R"({"row":"int-addsub","seed":18446744073709551615})"
        << Reads(Request(RowId::IntegerAddSub, [](PressRequest& r) { r.seed = kLargestSeed; }));
    QTest::newRow("the largest seed as text")
        << true << R"({"row":"int-addsub","seed":"18446744073709551615"})"
        << Reads(Request(RowId::IntegerAddSub, [](PressRequest& r) { r.seed = kLargestSeed; }));
    QTest::newRow("a seed as text")
        << true << R"({"row":"int-addsub","seed":"42"})"
        << Reads(Request(RowId::IntegerAddSub, [](PressRequest& r) { r.seed = 42; }));
    // Text that is no seed is read as the page's seed field reads it: no
    // seed, a new set every press.
    QTest::newRow("a seed text past 64 bits is no seed")
        << true << R"({"row":"int-addsub","seed":"18446744073709551616"})"
        << Reads(Request(RowId::IntegerAddSub));
    QTest::newRow("an empty seed text is no seed")
        << true << R"({"row":"int-addsub","seed":""})" << Reads(Request(RowId::IntegerAddSub));

    // A preview draws at most the run.
    const auto preview = [](int sheets, int previewSheets) {
      return Request(RowId::IntegerAddSub, [&](PressRequest& r) {
        r.settings.sheets = sheets;
        r.previewSheets = previewSheets;
      });
    };
    QTest::newRow("a preview within the run")
        << true << R"({"row":"int-addsub","sheets":5,"previewSheets":3})" << Reads(preview(5, 3));
    // The preview is capped at the run: 20 of 5 sheets draws 5.
    QTest::newRow("a preview past the run")
        << true << R"({"row":"int-addsub","sheets":5,"previewSheets":20})" << Reads(preview(5, 5));
    // The default run is a single sheet, so a preview of 4 draws 1.
    QTest::newRow("a preview of the default single sheet")
        << true << R"({"row":"int-addsub","previewSheets":4})" << Reads(preview(1, 1));
    // A negative preview draws 0, and a run of 0 or of -4 sheets draws 0 as well, from any
    // preview.
    QTest::newRow("a negative preview")
        << true << R"({"row":"int-addsub","sheets":5,"previewSheets":-2})" << Reads(preview(5, 0));
    QTest::newRow("a preview of no sheets")
        << true << R"({"row":"int-addsub","sheets":0,"previewSheets":3})" << Reads(preview(0, 0));
    // The window's settings keep -4 sheets as given; only the preview is brought to 0.
    QTest::newRow("a preview of negative sheets")
        << false << R"({"row":"int-addsub","sheets":-4,"previewSheets":3})"
        << Reads(preview(-4, 0));
    QTest::newRow("a preview as text")
        << true << R"({"row":"int-addsub","sheets":"8","previewSheets":"4"})"
        << Reads(preview(8, 4));

    // Not a request at all.
    for (const char* text : {R"({"row":)", "[]", "42", "", R"("int-addsub")"}) {
      QTest::addRow("not an object: %s", text)
          << true << text << Fails(std::nullopt, {}, {}, {"not a JSON object"});
    }
    // Keys and rows.
    QTest::newRow("an unknown key")
        << true << R"({"row":"int-addsub","colour":"red"})" << Fails(std::nullopt, {}, "'colour'");
    // "Row" is an unknown key, not row.
    QTest::newRow("keys are case-sensitive")
        << true << R"({"Row":"int-addsub"})" << Fails(std::nullopt, {}, "'Row'");
    // Without a row both uses fail on the row, and the error lists every row name.
    QTest::newRow("no row") << true << "{}" << Fails(FieldId::Row, "row", {}, kAllRowNames);
    QTest::newRow("no row for the window")
        << false << R"({"sheets":3})" << Fails(FieldId::Row, "row", {}, kAllRowNames);
    QTest::newRow("an unknown row")
        << true << R"({"row":"int-add"})" << Fails(FieldId::Row, "row", "'int-add'", kAllRowNames);
    // Values of the wrong type.
    QTest::newRow("a row as a number")
        << true << R"({"row":5})" << Fails(FieldId::Row, "row", "'5'");
    QTest::newRow("a row as true")
        << true << R"({"row":true})" << Fails(FieldId::Row, "row", "'true'");
    QTest::newRow("a number as true") << true << R"({"row":"int-addsub","sheets":true})"
                                      << Fails(FieldId::Sheets, "sheets", "'true'");
    QTest::newRow("a seed as false") << true << R"({"row":"int-addsub","seed":false})"
                                     << Fails(FieldId::Seed, "seed", "'false'");
    // A flag is true or false, never text: "false" is no more on than off.
    QTest::newRow("a flag as text") << true << R"({"row":"int-addsub","answers":"false"})"
                                    << Fails(FieldId::Answers, "answers", "'false'");
    QTest::newRow("the key as text") << true << R"({"row":"int-addsub","answerKey":"true"})"
                                     << Fails(FieldId::AnswerKey, "answerKey", "'true'");
    QTest::newRow("a flag as a number") << true << R"({"row":"int-addsub","answers":1})"
                                        << Fails(FieldId::Answers, "answers", "'1'");
    // These quotes are checked without quote marks, so the error may quote 2.5 and null either
    // way.
    QTest::newRow("a fraction of a number") << true << R"({"row":"int-addsub","sheets":2.5})"
                                            << Fails(FieldId::Sheets, "sheets", "2.5");
    QTest::newRow("null") << true << R"({"row":"int-addsub","maxWhole":null})"
                          << Fails(FieldId::MaxWhole, "maxWhole", "null");
    QTest::newRow("an array") << true << R"({"row":"int-addsub","maxInteger":[1]})"
                              << Fails(FieldId::MaxInteger, "maxInteger", "'[1]'");
    QTest::newRow("an object") << true << R"({"row":"int-addsub","answerKey":{}})"
                               << Fails(FieldId::AnswerKey, "answerKey", "'{}'");
    // Numbers out of their range.
    QTest::newRow("past 32 bits") << true << R"({"row":"int-addsub","sheets":2147483648})"
                                  << Fails(FieldId::Sheets, "sheets", "'2147483648'");
    QTest::newRow("below 32 bits") << false << R"({"row":"int-addsub","maxInteger":-2147483649})"
                                   << Fails(FieldId::MaxInteger, "maxInteger", "'-2147483649'");
    // In JSON a places value is the index of its choice, so dec-addsub takes 0 or 1, and 2 is past
    // its items.
    QTest::newRow("a choice past its items")
        << true << R"({"row":"dec-addsub","addSubPlaces":2})"
        << Fails(FieldId::AddSubPlaces, "addSubPlaces", "'2'", {"0 to 1"});
    QTest::newRow("a negative choice") << true << R"({"row":"dec-muldiv","mulDivPlaces":-1})"
                                       << Fails(FieldId::MulDivPlaces, "mulDivPlaces", "'-1'");
    // A negative seed fails, and the error mentions 18446744073709551615 as the largest seed.
    QTest::newRow("a negative seed")
        << true << R"({"row":"int-addsub","seed":-1})"
        << Fails(FieldId::Seed, "seed", "'-1'", {"18446744073709551615"});
    // 2^64 is past every integer JSON reads: a number with a fraction.
    QTest::newRow("a seed past 64 bits")
        << true << R"({"row":"int-addsub","seed":18446744073709551616})"
        << Fails(FieldId::Seed, "seed", "'18446744073709551616'");
    // Counts and sheets a press does not take.
    QTest::newRow("a count the row does not offer")
        << true << R"({"row":"frac-addsub","perSheet":30})"
        << Fails(FieldId::PerSheet, "perSheet", "'30'", {"frac-addsub", "5, 10 or 20"});
    // Integer rows offer one more count than fraction rows: 5, 10, 20 or 30.
    QTest::newRow("an integer row's counts")
        << true << R"({"row":"int-mixed","perSheet":7})"
        << Fails(FieldId::PerSheet, "perSheet", "'7'", {"int-mixed", "5, 10, 20 or 30"});
    // For a press, "abc" is no count the row offers and fails, where the window's settings read it
    // as 0.
    QTest::newRow("a count as text the row does not offer")
        << true << R"({"row":"dec-addsub","perSheet":"abc"})"
        << Fails(FieldId::PerSheet, "perSheet", "'abc'", {"5, 10 or 20"});
    // One past the most sheets a press makes fails, as a number or as text, and the error mentions
    // 100000.
    QTest::newRow("too many sheets") << true << R"({"row":"int-addsub","sheets":100001})"
                                     << Fails(FieldId::Sheets, "sheets", "'100001'", {"100000"});
    QTest::newRow("too many sheets as text")
        << true << R"({"row":"int-addsub","sheets":"250000"})"
        << Fails(FieldId::Sheets, "sheets", "'250000'", {"100000"});
  }

  // Drives ReadPressRequestJson with the case's JSON and use, then checks the reading with
  // CheckReading.
  void readsJson() {
    QFETCH(bool, press);
    QFETCH(QString, json);
    QFETCH(Expected, expected);
    const RequestReading reading =
        ReadPressRequestJson(json.toStdString(), press ? RequestUse::Press : RequestUse::Settings);
    // The reading's error counts only when no request came back; a request with error text counts
    // as a success.
    const std::optional<std::string> error =
        reading.request ? std::nullopt : std::optional<std::string>(reading.error);
    CheckReading(error, reading.errorField, reading.request, reading.notes, expected);
  }

  // The command line's arguments, one option at a time (by the field's JSON
  // key here), the last of a field winning; errors name the option.
  void readsArguments_data() {
    QTest::addColumn<bool>("press");
    QTest::addColumn<QStringList>("arguments");  // key, value, key, value, …
    QTest::addColumn<Expected>("expected");

    // Options differ from JSON: places are given by name, so addSubPlaces 2 and mulDivPlaces 4 are
    // each the second choice, index 1, and a flag given an empty value turns on.
    QTest::newRow("every option") << true << QStringList{"row",
                                                         "dec-addsub",
                                                         "perSheet",
                                                         "10",
                                                         "sheets",
                                                         "4",
                                                         "maxInteger",
                                                         "77",
                                                         "maxDenominator",
                                                         "50",
                                                         "maxWhole",
                                                         "12",
                                                         "addSubPlaces",
                                                         "2",
                                                         "mulDivPlaces",
                                                         "4",
                                                         "seed",
                                                         "18446744073709551615",
                                                         "answers",
                                                         "",
                                                         "answerKey",
                                                         ""}
                                  << Reads(Request(RowId::DecimalAddSub, [](PressRequest& r) {
                                       r.settings = {.sheets = 4,
                                                     .perSheet = 10,
                                                     .maxInteger = 77,
                                                     .maxDenominator = 50,
                                                     .maxWhole = 12,
                                                     .answers = true,
                                                     .answerKey = true,
                                                     .addSubPlaces = 1,
                                                     .mulDivPlaces = 1};
                                       r.seed = kLargestSeed;
                                     }));
    // Places 1 for addition and 2 for products are each the first choice, index 0. With no count,
    // dec-mixed's press takes its largest, 20.
    QTest::newRow("the first items of the choices")
        << true << QStringList{"row", "dec-mixed", "addSubPlaces", "1", "mulDivPlaces", "2"}
        << Reads(Request(RowId::DecimalMixed, [](PressRequest& r) {
             r.settings.perSheet = 20;
             r.settings.addSubPlaces = 0;
             r.settings.mulDivPlaces = 0;
           }));
    // A repeated option replaces the earlier value: the row ends int-addsub and sheets 5.
    QTest::newRow("the last of a field wins")
        << true
        << QStringList{"row", "int-mixed", "sheets", "3", "row", "int-addsub", "sheets", "5"}
        << Reads(Request(RowId::IntegerAddSub, [](PressRequest& r) { r.settings.sheets = 5; }));
    // An option's count may carry a sign: "+20" reads 20, a count int-addsub offers.
    QTest::newRow("a count with its sign")
        << true << QStringList{"row", "int-addsub", "perSheet", "+20"}
        << Reads(Press(RowId::IntegerAddSub, 20));
    QTest::newRow("brought within the limits, with a note")
        << true << QStringList{"row", "frac-addsub", "maxDenominator", "5"}
        << Reads(Request(RowId::FractionAddSub,
                         [](PressRequest& r) {
                           r.settings.perSheet = 20;
                           r.settings.maxDenominator = 10;
                         }),
                 {{FieldId::MaxDenominator, 5, 10}});
    // Notes follow the last value of a field, so a later 50 within the limits leaves no note from
    // the earlier 5.
    QTest::newRow("a later value within the limits takes the note back")
        << true << QStringList{"row", "frac-addsub", "maxDenominator", "5", "maxDenominator", "50"}
        << Reads(Request(RowId::FractionAddSub, [](PressRequest& r) {
             r.settings.perSheet = 20;
             r.settings.maxDenominator = 50;
           }));
    // As settings, frac-addsub takes count 30 and 100001 sheets, both refused for a press below.
    QTest::newRow("the window takes any count and any sheets")
        << false << QStringList{"row", "frac-addsub", "perSheet", "30", "sheets", "100001"}
        << Reads(Request(RowId::FractionAddSub, [](PressRequest& r) {
             r.settings.perSheet = 30;
             r.settings.sheets = 100001;
           }));

    // Errors name the command-line option, "--row", not the JSON key.
    QTest::newRow("no row") << true << QStringList{"sheets", "2"}
                            << Fails(FieldId::Row, "--row", {}, kAllRowNames);
    QTest::newRow("an unknown row")
        << true << QStringList{"row", "int"} << Fails(FieldId::Row, "--row", "'int'", kAllRowNames);
    // Option names are not their keys: perSheet is --per-sheet, maxInteger --max-int, maxWhole
    // --max-whole.
    QTest::newRow("not a whole number")
        << true << QStringList{"row", "int-addsub", "perSheet", "abc"}
        << Fails(FieldId::PerSheet, "--per-sheet", "'abc'");
    QTest::newRow("past 32 bits") << true
                                  << QStringList{"row", "int-addsub", "sheets", "2147483648"}
                                  << Fails(FieldId::Sheets, "--sheets", "'2147483648'");
    // The whole value must be a number: "12x" fails here, where a window field's text reads
    // without error.
    QTest::newRow("words after the number")
        << true << QStringList{"row", "int-addsub", "maxInteger", "12x"}
        << Fails(FieldId::MaxInteger, "--max-int", "'12x'");
    QTest::newRow("an empty number") << true << QStringList{"row", "frac-addsub", "maxWhole", ""}
                                     << Fails(FieldId::MaxWhole, "--max-whole", "''");
    // As options, addition places take 1 or 2 and product places 2 or 4; 0 and 1 are refused,
    // naming the accepted ones.
    QTest::newRow("the places are named, not numbered")
        << true << QStringList{"row", "dec-addsub", "addSubPlaces", "0"}
        << Fails(FieldId::AddSubPlaces, "--addsub-places", "'0'", {"1 nor 2"});
    QTest::newRow("places a product does not take")
        << true << QStringList{"row", "dec-muldiv", "mulDivPlaces", "1"}
        << Fails(FieldId::MulDivPlaces, "--muldiv-places", "'1'", {"2 nor 4"});
    // On the command line a seed past 64 bits fails, where JSON text read it as no seed.
    QTest::newRow("a seed past 64 bits")
        << true << QStringList{"row", "int-addsub", "seed", "18446744073709551616"}
        << Fails(FieldId::Seed, "--seed", "'18446744073709551616'", {"18446744073709551615"});
    QTest::newRow("a negative seed") << true << QStringList{"row", "int-addsub", "seed", "-1"}
                                     << Fails(FieldId::Seed, "--seed", "'-1'");
    // An empty seed fails as an option, where an empty JSON text is no seed.
    QTest::newRow("an empty seed") << true << QStringList{"row", "int-addsub", "seed", ""}
                                   << Fails(FieldId::Seed, "--seed", "''");
    QTest::newRow("a count the row does not offer")
        << true << QStringList{"row", "frac-addsub", "perSheet", "30"}
        << Fails(FieldId::PerSheet, "--per-sheet", "'30'", {"frac-addsub", "5, 10 or 20"});
    // The quote is the value as typed, "+30", not the number it reads as.
    QTest::newRow("a count quoted as typed")
        << true << QStringList{"row", "frac-addsub", "perSheet", "+30"}
        << Fails(FieldId::PerSheet, "--per-sheet", "'+30'");
    QTest::newRow("too many sheets") << true << QStringList{"row", "int-addsub", "sheets", "100001"}
                                     << Fails(FieldId::Sheets, "--sheets", "'100001'", {"100000"});
  }

  // Feeds each pair to one RequestReader in order, then finish(), and checks what the reader
  // holds.
  void readsArguments() {
    QFETCH(bool, press);
    QFETCH(QStringList, arguments);
    QFETCH(Expected, expected);
    // Keys and values come in pairs; an odd list would read past its end.
    QVERIFY(arguments.size() % 2 == 0);
    RequestReader reader(press ? RequestUse::Press : RequestUse::Settings,
                         FieldNaming::CommandLineOption);
    std::optional<std::string> error;
    // Stops at the first error, so later arguments are never taken and the error checked is the
    // first.
    for (qsizetype i = 0; i < arguments.size() && !error; i += 2) {
      // A null field here means the case's key is misspelt, not that the reader failed.
      const RequestField* field = FindFieldByKey(arguments[i].toStdString());
      QVERIFY2(field != nullptr, qPrintable(arguments[i]));
      error = reader.takeArgument(field->id, arguments[i + 1].toStdString());
    }
    if (!error) {
      // finish() runs only after every argument was taken; the missing row is reported here, since
      // no single argument carries it.
      error = reader.finish();
    }
    // The request is read only without an error, and errorField() is checked for both outcomes.
    CheckReading(error, reader.errorField(),
                 error ? std::nullopt : std::optional<PressRequest>(reader.request()),
                 reader.notes(), expected);
  }

  // A note says what was given and what is used instead, within which
  // limits, naming the field as the face does.
  void notesNameTheField() {
    const RequestNote note{FieldId::MaxDenominator, 5, 10};
    QCOMPARE(RequestReader(RequestUse::Press, FieldNaming::CommandLineOption).noteText(note),
             std::string("--max-den 5 is outside 10 to 99; using 10"));
    QCOMPARE(RequestReader(RequestUse::Press, FieldNaming::JsonKey).noteText(note),
             std::string("maxDenominator 5 is outside 10 to 99; using 10"));
    // The top of int32 is reported as given, with 99 used.
    const RequestNote above{FieldId::MaxWhole, 2147483647, 99};
    QCOMPARE(RequestReader(RequestUse::Settings, FieldNaming::CommandLineOption).noteText(above),
             std::string("--max-whole 2147483647 is outside 10 to 99; using 99"));
  }

  // What a face writes back reads as the same request, for every row, its
  // counts and a spread of settings, as a press and as the window's.
  void writtenRequestsReadBack_data() {
    QTest::addColumn<bool>("press");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("variant");
    for (const GeneratorRow& row : kGeneratorRows) {
      for (int variant = 0; variant < 12; ++variant) {
        for (const bool press : {true, false}) {
          QTest::addRow("%s %d %s", row.name.data(), variant, press ? "press" : "settings")
              << press << static_cast<int>(row.id) << variant;
        }
      }
    }
  }

  void writtenRequestsReadBack() {
    QFETCH(bool, press);
    QFETCH(int, row);
    QFETCH(int, variant);
    const GeneratorRow& generatorRow = RowOf(static_cast<RowId>(row));
    // Picks from `values` at variant × stride modulo the size, so fields with different strides do
    // not move together: variant 5 with stride 5 picks integers[25 % 6] = -5, with stride 1
    // integers[5] = 37.
    const auto pick = [variant](const auto& values, int stride) {
      return values[static_cast<std::size_t>(variant) * static_cast<std::size_t>(stride) %
                    std::size(values)];
    };
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Press sheets stay within what a press takes, from 0 to kMostSheets, so none is refused.
    const std::array<std::int32_t, 5> sheets{1, 7, 30, 0, kMostSheets};
    const std::array<std::int32_t, 6> integers{1000, -5, 0, kMax, kMin, 37};
    // Both fraction limits lie within 10 to 99, so reading back makes no notes.
    const std::array<std::int32_t, 4> limited{10, 36, 99, 57};
    const std::array<std::optional<std::uint64_t>, 4> seeds{std::nullopt, 0, kLargestSeed, 12345};
    PressRequest request;
    request.row = generatorRow.id;
    Settings& s = request.settings;
    // A press needs a count the row offers, taken in turn by variant; the window's settings take
    // any int32.
    s.perSheet =
        press ? generatorRow.counts[static_cast<std::size_t>(variant) % generatorRow.counts.size()]
              : pick(integers, 1);
    // The window's sheets go beyond a press's range: -2, kMax and 100001.
    s.sheets = press ? pick(sheets, 1) : pick(std::array{3, -2, kMax, 100001}, 1);
    s.maxInteger = pick(integers, 5);
    s.maxDenominator = pick(limited, 1);
    s.maxWhole = pick(limited, 3);
    // The places cycle through both choice indexes, 0 and 1, independently of each other.
    s.addSubPlaces = variant % 2;
    s.mulDivPlaces = (variant / 2) % 2;
    s.answers = variant % 3 == 0;
    s.answerKey = variant % 4 == 1;
    request.seed = pick(seeds, 1);
    // Even variants preview nothing; odd ones preview a share of the run that never passes it, so
    // no capping changes the value. Variant 1 as a press: 7 sheets give 7 / 2 = 3.
    request.previewSheets = variant % 2 == 0 ? 0 : std::max(s.sheets, 0) / (1 + variant % 3);

    // What the face writes must read back with no notes and no value moved.
    const std::string json = PressRequestJson(request);
    const RequestReading reading =
        ReadPressRequestJson(json, press ? RequestUse::Press : RequestUse::Settings);
    QVERIFY2(reading.request.has_value(), (reading.error + " in " + json).c_str());
    QCOMPARE(Describe(*reading.request), Describe(request));
    QVERIFY(reading.notes.empty());
  }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestPressRequest)
#include "tst_pressrequest.moc"
