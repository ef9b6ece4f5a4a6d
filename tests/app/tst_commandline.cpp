// The command line as a user meets it: the real executable, its output and
// its exit status; and the parsed requests and the help, read in-process
// against the tables they come from.

#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GlyphsRequest.h"
#include "Phrases.h"
#include "PrintRequest.h"
#include "RunTorimoa.h"
#include "Usage.h"
#include "WindowPictures.h"

using namespace torimoa;
using torimoa::test::CheckUsageError;
using torimoa::test::Outcome;
using torimoa::test::RunTorimoa;

// Tests the torimoa command line in two ways. Most end-to-end cases go through RunTorimoa, and
// some through `sh -c` when standard output has to be redirected or closed first; they compare
// exit status, standard output and standard error. The in-process cases turn QStringLists into
// string_view vectors with Arguments and call ParseGenerateRequest, ParsePrintRequest or
// ParseGlyphsRequest, or they read UsageText, ManualPage and Quoted and check them against kWords,
// kOptions, kGeneratorRows and kControls. One QTemporaryDir holds every file a case writes, and
// cleanup deletes the two stray files after each row. These metatype declarations let Settings,
// OptionId, PaperSize and Word sit in QTest data columns.
Q_DECLARE_METATYPE(torimoa::Settings)
Q_DECLARE_METATYPE(torimoa::OptionId)
Q_DECLARE_METATYPE(torimoa::PaperSize)
Q_DECLARE_METATYPE(torimoa::Word)

namespace {

// Arguments as the words take them; `bytes` keeps the strings alive.
std::vector<std::string_view> Arguments(const QStringList& args, std::vector<std::string>& bytes) {
  // Reusing one `bytes` vector across calls means the views from an earlier call stop being valid
  // once this call clears it. Each caller has to finish with one result before asking for the
  // next.
  bytes.clear();
  // The strings are all pushed before any view is made. push_back may reallocate and move the
  // strings, and a short string keeps its characters inside the object itself, so a view taken
  // earlier could point at freed memory.
  for (const QString& a : args) {
    bytes.push_back(a.toStdString());
  }
  // The iterator-pair constructor turns each std::string into a string_view over that string's
  // buffer in `bytes`.
  return {bytes.begin(), bytes.end()};
}

QString Name(std::string_view text) {
  // The explicit size is passed because table views are not assumed to end in a null byte. Bytes
  // that are not valid UTF-8 become replacement characters.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Compares field by field so a failure names the field that differs. On a mismatch QCOMPARE
// returns from this helper only, but the failure is still recorded against the running test.
void CompareSettings(const Settings& actual, const Settings& expected) {
  QCOMPARE(actual.perSheet, expected.perSheet);
  QCOMPARE(actual.sheets, expected.sheets);
  QCOMPARE(actual.maxInteger, expected.maxInteger);
  QCOMPARE(actual.maxDenominator, expected.maxDenominator);
  QCOMPARE(actual.maxWhole, expected.maxWhole);
  QCOMPARE(actual.answers, expected.answers);
  QCOMPARE(actual.answerKey, expected.answerKey);
  QCOMPARE(actual.addSubPlaces, expected.addSubPlaces);
  QCOMPARE(actual.mulDivPlaces, expected.mulDivPlaces);
}

// An option's entry in the help: its line and the lines that continue it.
QString HelpEntry(const QString& help, OptionId id) {
  // Works on whole lines, so the text has to use '\n' as the only line break.
  const QStringList lines = help.split('\n');
  // The trailing space stops an option from matching a longer one that starts with the same name.
  // For example, `  --sheets ` does not match a line for `--sheets-x`.
  const QString start = QStringLiteral("  ") + Name(Dashed(id)) + ' ';
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (!lines[i].startsWith(start)) {
      continue;
    }
    QString entry = lines[i];
    // Continuation lines are the ones indented by four spaces. The first line without that indent
    // ends the entry, so a blank line or the next option stops the loop.
    for (qsizetype j = i + 1; j < lines.size() && lines[j].startsWith(QStringLiteral("    "));
         ++j) {
      // Each continuation is trimmed and joined with one space. A help line `  --cell N  size`
      // followed by `    (48)` becomes `  --cell N  size (48)`, which helpShowsTheDefaults can
      // test with endsWith.
      entry += ' ' + lines[j].trimmed();
    }
    return entry;
  }
  // An empty result means no option line was found. Callers test isEmpty or let the contains
  // checks fail.
  return {};
}

// Text as a manual page writes it literally: hyphens as minus signs.
QString Roff(std::string_view text) {
  // Backslashes become `\e` before hyphens become `\-`. In the other order, each `\-` just made
  // would have its backslash rewritten as well. With this order, `a-b` comes out as `a\-b`.
  return Name(text).replace('\\', QStringLiteral("\\e")).replace('-', QStringLiteral("\\-"));
}

// The text of a manual page's tagged paragraph (.TP) whose tag starts with
// `tag`.
QString EntryAfter(const QString& page, const QString& tag) {
  const QStringList lines = page.split('\n');
  // Starting at 1 makes lines[i - 1] valid, and stopping one short of the end makes lines[i + 1]
  // valid. Only the single line after the tag is returned, so a check sees that line only.
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    if (lines[i - 1] == QStringLiteral(".TP") && lines[i].startsWith(tag)) {
      return lines[i + 1];
    }
  }
  return {};
}

QString OptionEntry(const QString& page, OptionId id) {
  // Option tags are written bold, `\fB…\fR`, with the dashes escaped as roff prints them.
  return EntryAfter(page, QStringLiteral("\\fB") + Roff(Dashed(id)) + QStringLiteral("\\fR"));
}

// Whether the text holds kana or kanji.
bool IsJapanese(const QString& text) {
  // U+3040 is the start of the hiragana block, and katakana and the common kanji lie above it. Any
  // character at or beyond that point counts, so the check is coarse but enough to tell Japanese
  // prose from English.
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3040; });
}

Word WordNamed(const QString& name) {
  // A linear search over the word table. Names are compared as QStrings, so the caller passes the
  // word's plain spelling.
  for (const CommandWord& word : kWords) {
    if (Name(word.name) == name) {
      return word.word;
    }
  }
  // Falls back to Word::Window when no name matches. The names passed in here come from wordCases.
  return Word::Window;
}

// A word, arguments that make a command line it takes, and options to build
// bad ones from.
struct WordCase {
  QString word;
  // Arguments after the word that parse without an error. Each usage-error case appends one bad
  // piece to them.
  QStringList valid;
  // Each word's error cases use this option for the missing value, the option after `--`, and
  // `--help` given as a value.
  QString valueOption;    // one that takes a value
  QString foreignOption;  // one another word takes
  // Each option listed here gets an empty value in the "empty" case, and the error must say
  // "empty".
  QStringList fileOptions;
};

}  // namespace

// No line of a manual page can be taken for a roff request it does not
// mean: requests are only those named, and every hyphen in text is escaped.
void VerifyRoffLines(const QString& page, const QStringList& requests) {
  for (const QString& line : page.split('\n')) {
    // Roff treats a line starting with '.' or '\'' as a control line. Its request name is the text
    // up to the first space, and that name must be in the allowed list.
    if (line.startsWith('.') || line.startsWith('\'')) {
      QVERIFY2(requests.contains(line.section(' ', 0, 0)), qPrintable(line));
    } else {
      // Matches a hyphen at the start of a line or after any character other than a backslash.
      // `\-sheets` passes, while `--sheets` or `a-b` fails and names the line.
      QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("(^|[^\\\\])-"))),
               qPrintable(line));
    }
  }
}

// Runs every case as a QtTest private slot. initTestCase checks the shared temporary folder once,
// and cleanup runs after each test function and each data row. dir_ owns the folder, which
// QTemporaryDir removes with the object. strayFile names the files that print and glyphs are
// pointed at in the error cases, so any case that should have refused but wrote leaves a file for
// checkUsageError or wordHelpIsTheWordsUsage to find. The `_data` slots build rows that QTest
// feeds to the slot of the same name without the suffix.
class TestCommandLine : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Where a bad command line that got through would write.
  QString strayFile(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QList<WordCase> wordCases() const {
    // generate's valid line writes only to standard output, so it has no file options. print and
    // glyphs send their output to stray files in dir_. The order matters: settingsUsageErrors
    // takes the first two entries as the words that read settings.
    return {
        {QStringLiteral("generate"), {"--row", "int-addsub"}, "--sheets", "--png", {}},
        {QStringLiteral("print"),
         {"--row", "int-addsub", "--pdf", strayFile("stray.pdf")},
         "--per-sheet",
         "--cell",
         {"--pdf"}},
        {QStringLiteral("glyphs"),
         {"--png", strayFile("stray.png")},
         "--cell",
         "--row",
         {"--png", "--window"}},
    };
  }

  // The usage-error tables share their columns: the word, its arguments and
  // what the error line must name.
  void checkUsageError() const {
    // QFETCH works in this plain helper because it runs inside a test slot with that slot's
    // current data row. So every table that uses it must declare word, args and mentions.
    QFETCH(QString, word);
    QFETCH(QStringList, args);
    QFETCH(QStringList, mentions);
    CheckUsageError(RunTorimoa(args), word, mentions);
    // A refused command line must write nothing. These checks catch a run that printed an error
    // but still made the file.
    QVERIFY(!QFile::exists(strayFile("stray.pdf")));
    QVERIFY(!QFile::exists(strayFile("stray.png")));
  }

 private slots:
  // If initTestCase fails, QtTest skips every other test. That way no case runs against a folder
  // that does not exist.
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // A stray file that one case wrote must not fail the next.
  void cleanup() {
    // A missing file makes QFile::remove return false, which is ignored. Only a file left by the
    // row that just ran is removed.
    QFile::remove(strayFile("stray.pdf"));
    QFile::remove(strayFile("stray.png"));
  }

  // --- generate, end to end ---

  void generatePrintsRowsAsCsv() {
    // A fixed seed makes the output repeat from run to run, so the shape checks below see the same
    // set every time.
    const Outcome o = RunTorimoa({"generate", "--row", "frac-addsub", "--seed", "7"});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.err.isEmpty());
    // trimmed drops the final newline, so split gives no empty last line to fail the field count.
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
    // Two runs with the same seed must print the same bytes. The two unseeded runs below are
    // expected to differ, so without --seed the generator is seeded differently on each run.
    const Outcome a = RunTorimoa(args);
    const Outcome b = RunTorimoa(args);
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(a.out, b.out);
    const Outcome c = RunTorimoa({"generate", "--row", "dec-mixed"});
    const Outcome d = RunTorimoa({"generate", "--row", "dec-mixed"});
    QVERIFY(c.out != d.out);
  }

  void optionsReachTheGenerator() {
    // --max-den 5 reads as 10, like the window's spin edit.
    const Outcome o = RunTorimoa({"generate", "--row", "frac-muldiv", "--max-den", "5",
                                  "--max-whole", "500", "--seed", "3"});
    QCOMPARE(o.exitCode, 0);
    // Each output line is a CSV row. The loops index fixed columns of it, so a change to the
    // column order breaks these checks.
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
    const Outcome mixed = RunTorimoa({"generate", "--row", "int-mixed", "--per-sheet", "5"});
    // Every output row ends in '\n', so counting newlines counts rows, the last one included.
    QCOMPARE(mixed.out.count('\n'), 7);
  }

  void emptySetPrintsNothing() {
    // With a maximum this small no problem fits. That is still a success: status 0, nothing on
    // either stream.
    const Outcome o = RunTorimoa({"generate", "--row", "int-muldiv", "--max-int", "3"});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.out.isEmpty());
    QVERIFY(o.err.isEmpty());
  }

  void extremeSettingsDoNotCrash_data() {
    QTest::addColumn<QStringList>("args");
    // One data row per generator row, each named after it. Every setting sits at a 32-bit extreme:
    // counts at the largest int, max-int at the smallest, and max-den below any sensible value.
    for (const GeneratorRow& row : kGeneratorRows) {
      QTest::addRow("%s", row.name.data())
          << QStringList{"generate",    "--row",       Name(row.name), "--sheets",    "2147483647",
                         "--per-sheet", "2147483647",  "--max-int",    "-2147483648", "--max-den",
                         "-1",          "--max-whole", "2147483647"};
    }
  }

  void extremeSettingsDoNotCrash() {
    QFETCH(QStringList, args);
    // Only the exit status and an empty standard error are checked. The output itself is not read,
    // so this catches crashes and refusals only.
    const Outcome o = RunTorimoa(args);
    QCOMPARE(o.exitCode, 0);
    QVERIFY(o.err.isEmpty());
  }

  // --- glyphs, end to end ---

  void glyphsDrawsCellsOfTheSizeAsked() {
    const QString small = dir_.filePath(QStringLiteral("small.png"));
    const QString large = dir_.filePath(QStringLiteral("large.png"));
    const QString window = dir_.filePath(QStringLiteral("window.png"));
    // --window writes a second image alongside the sheet. With both outputs going to files,
    // nothing may appear on either stream.
    const Outcome a = RunTorimoa({"glyphs", "--png", small, "--cell", "24", "--window", window});
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(a.out, QByteArray());
    QCOMPARE(a.err, QByteArray());
    const Outcome b = RunTorimoa({"glyphs", "--png", large, "--cell", "48"});
    QCOMPARE(b.exitCode, 0);
    const QImage smallSheet(small);
    const QImage largeSheet(large);
    QVERIFY(!smallSheet.isNull());
    // Doubling the cell doubles both sides exactly. If the 24-pixel sheet is W by H, the 48-pixel
    // one must be 2W by 2H, so the sheet's size grows in proportion to the cell with no fixed
    // margin.
    QCOMPARE(largeSheet.size(), smallSheet.size() * 2);
    QVERIFY(!QImage(window).isNull());
  }

  // The icon theme's files: a PNG of each theme size, transparent round the
  // drawing, and the SVG, in a folder the word makes.
  void glyphsWritesTheIconsForTheTheme() {
    // Neither icons nor icons/hicolor exists beforehand, so the word has to make the whole path.
    const QString folder = dir_.filePath(QStringLiteral("icons/hicolor"));
    const Outcome o = RunTorimoa({"glyphs", "--icons", folder});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.out, QByteArray());
    QCOMPARE(o.err, QByteArray());
    for (const int side : kThemeIconSizes) {
      // Each PNG is named torimoa-<side>.png after its theme size and must be exactly side by side
      // pixels.
      const QImage icon(QStringLiteral("%1/torimoa-%2.png").arg(folder).arg(side));
      QCOMPARE(icon.size(), QSize(side, side));
      QVERIFY(icon.hasAlphaChannel());
      // The top-left pixel has alpha 0, which checks that the area around the drawing is
      // transparent.
      QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }
    QSvgRenderer svg(folder + QStringLiteral("/torimoa.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 128, 128));
    const QStringList written = QDir(folder).entryList(QDir::Files);
    // The folder holds one PNG per theme size plus the SVG and nothing else, so a leftover or
    // extra file fails the count.
    QCOMPARE(written.size(), static_cast<qsizetype>(kThemeIconSizes.size() + 1));
  }

  // A folder that cannot be made: one line, status 1, and nothing half-written.
  void glyphsIconsIntoAFile() {
    const QString file = dir_.filePath(QStringLiteral("not-a-folder"));
    // An empty regular file takes the name, so the folder cannot be made there.
    QFile taken(file);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const Outcome o = RunTorimoa({"glyphs", "--icons", file});
    QCOMPARE(o.exitCode, 1);
    QCOMPARE(o.out, QByteArray());
    QCOMPARE(o.err.count('\n'), 1);
    QVERIFY2(o.err.startsWith("torimoa glyphs: ") && o.err.contains(file.toUtf8()), o.err);
    // The system's reason, as every failure gives it.
    QVERIFY2(o.err.endsWith(" (Not a directory)\n"), o.err);
    // The file is still zero bytes, so the word did not write into the file it found in its way.
    QCOMPARE(QFileInfo(file).size(), 0);
  }

  // --- the version ---

  void versionIsTheProjects() {
    const Outcome o = RunTorimoa({"--version"});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    // TORIMOA_PROJECT_VERSION and TORIMOA_RELEASE_DATE are string literals joined at compile time.
    // The expected line is built the same way the program's output would be.
    QCOMPARE(o.out,
             QByteArrayLiteral("torimoa " TORIMOA_PROJECT_VERSION " (" TORIMOA_RELEASE_DATE ")\n"));
    // Also comparing with VersionText keeps the printed line and the in-process text the same.
    QCOMPARE(o.out, QByteArray::fromStdString(VersionText()));
  }

  // --- the manual page ---

  // Laid out from the same tables as the help: every word, row and option is
  // there as roff prints it literally (hyphens as minus signs, so they copy
  // as typed), and no line of text can be taken for a roff request.
  void manualPageCoversTheHelp() {
    const QString page = QString::fromStdString(ManualPage());
    // Escapes like the Roff helper: backslashes first, then hyphens.
    const auto roff = [](std::string_view text) {
      return Name(text).replace('\\', QStringLiteral("\\e")).replace('-', QStringLiteral("\\-"));
    };
    // `.TH TORIMOA 1` opens the page as section 1. The first line must also carry the quoted
    // program name and version.
    QVERIFY(page.startsWith(QStringLiteral(".TH TORIMOA 1 ")));
    QVERIFY(page.section('\n', 0, 0)
                .contains(QStringLiteral("\"torimoa " TORIMOA_PROJECT_VERSION "\"")));
    for (const CommandWord& word : kWords) {
      QVERIFY2(page.contains(roff(word.summary)), word.summary.data());
    }
    for (const GeneratorRow& row : kGeneratorRows) {
      QVERIFY2(page.contains(roff(row.name)), row.name.data());
    }
    for (const CommandOption& option : kOptions) {
      // Each option must appear as a bold tag with its dashes escaped, as well as its help text in
      // escaped form.
      QVERIFY2(
          page.contains(QStringLiteral("\\fB") + roff(Dashed(option.id)) + QStringLiteral("\\fR")),
          option.name.data());
      QVERIFY2(page.contains(roff(option.help)), option.help.data());
    }
    // The English page may use only these requests. Any other line starting with '.' or '\''
    // fails.
    VerifyRoffLines(page, {".TH", ".SH", ".SS", ".TP", ".PP", ".RS", ".RE", ".nf", ".fi", ".br",
                           ".B", ".BR", ".nh", ".ad"});
  }

  // The Japanese page: every word, row and option from the same tables,
  // each option said in Japanese with the window's name for what it sets,
  // and the same rule for lines as the English page.
  void japaneseManualPageCoversTheHelp() {
    const QString page = QString::fromStdString(JapaneseManualPage());
    QVERIFY(page.startsWith(QStringLiteral(".TH TORIMOA 1 ")));
    QVERIFY(page.section('\n', 0, 0)
                .contains(QStringLiteral("\"torimoa " TORIMOA_PROJECT_VERSION "\"")));
    for (const CommandWord& word : kWords) {
      // A word with an empty name is the bare command, so its tag is `\fBtorimoa\fR` with no
      // space. Every other word's tag is `\fBtorimoa <word>\fR`.
      const QString command = QStringLiteral("\\fBtorimoa") +
                              (word.name.empty() ? QString() : ' ' + Roff(word.name)) +
                              QStringLiteral("\\fR");
      const QString text = EntryAfter(page, command);
      QVERIFY2(IsJapanese(text), qPrintable(command + ": " + text));
    }
    for (const GeneratorRow& row : kGeneratorRows) {
      const QString text = EntryAfter(page, QStringLiteral("\\fB") + Roff(row.name) + "\\fR");
      // A row's paragraph must hold the phrase RowPhrase gives for it and every count in
      // row.counts as a number.
      QVERIFY2(text.contains(Name(RowPhrase(row))), qPrintable(text));
      for (const int count : row.counts) {
        QVERIFY2(text.contains(QString::number(count)), qPrintable(text));
      }
    }
    for (const CommandOption& option : kOptions) {
      const QString text = OptionEntry(page, option.id);
      QVERIFY2(IsJapanese(text), option.name.data());
      // Finds the window control that sets the same field as this option. Requiring option.field
      // to be set first keeps an option with no field from matching a control that also has none.
      const auto control = std::find_if(
          kControls.begin(), kControls.end(),
          [&option](const ControlText& c) { return option.field && c.field == option.field; });
      if (control != kControls.end()) {
        // Spaces are removed from the caption before it is looked for inside 「」.
        const QString caption = Name(control->caption).remove(' ');
        QVERIFY2(text.contains(QStringLiteral("「") + caption + QStringLiteral("」")),
                 qPrintable(text));
        // Choice i must be followed by the control's item i in full-width parentheses, so the two
        // tables must list their entries in the same order.
        for (std::size_t i = 0; i < option.choices.size(); ++i) {
          QVERIFY2(text.contains(Name(option.choices[i]) + QStringLiteral("（") +
                                 Name(control->items[i]) + QStringLiteral("）")),
                   qPrintable(text));
        }
      }
      for (const std::string_view choice : option.choices) {
        QVERIFY2(text.contains(Name(choice)), qPrintable(text));
      }
    }
    VerifyRoffLines(page, {".TH", ".SH", ".SS", ".TP", ".PP", ".RS", ".RE", ".nf", ".fi", ".br",
                           ".B", ".BR", ".I", ".nh", ".ad"});
  }

  void japaneseManualPageShowsDefaultsAndRanges_data() {
    QTest::addColumn<OptionId>("option");
    QTest::addColumn<QStringList>("shown");
    // A default-constructed Settings supplies the defaults, so the expected text follows any
    // change to them.
    const Settings s;
    const auto item = [](std::span<const std::string_view> choices, auto value) {
      // Turns a default, stored as an enum or index, into its choice's text by using it as an
      // index into the choice table.
      return Name(choices[static_cast<std::size_t>(value)]);
    };
    // The range is written as "low から high", the form the page uses for the fraction limits.
    const QString fraction =
        QStringLiteral("%1から%2").arg(kFractionLimits.low).arg(kFractionLimits.high);
    QTest::newRow("per-sheet") << OptionId::PerSheet << QStringList{QString::number(s.perSheet)};
    QTest::newRow("sheets") << OptionId::Sheets
                            << QStringList{
                                   QString::number(s.sheets),
                                   QStringLiteral("%1から%2").arg(kFewestSheets).arg(kMostSheets)};
    QTest::newRow("max-int") << OptionId::MaxInt << QStringList{QString::number(s.maxInteger)};
    QTest::newRow("digits") << OptionId::Digits
                            << QStringList{item(kAddSubDigitChoices, s.addSubDigits)};
    QTest::newRow("max-den") << OptionId::MaxDen
                             << QStringList{QString::number(s.maxDenominator), fraction};
    QTest::newRow("max-whole") << OptionId::MaxWhole
                               << QStringList{QString::number(s.maxWhole), fraction};
    QTest::newRow("addsub-places")
        << OptionId::AddSubPlaces << QStringList{item(kAddSubPlaceChoices, s.addSubPlaces)};
    QTest::newRow("muldiv-places")
        << OptionId::MulDivPlaces << QStringList{item(kMulDivPlaceChoices, s.mulDivPlaces)};
    // The default paper comes first, so it is the value looked for after "つけないと". Every paper name
    // follows it.
    QStringList papers{item(kPaperNames, PrintRequest{}.paper)};
    for (const std::string_view paper : kPaperNames) {
      papers << Name(paper);
    }
    QTest::newRow("page") << OptionId::Page << papers;
    QTest::newRow("cell") << OptionId::Cell
                          << QStringList{QString::number(GlyphsRequest{}.cell),
                                         QStringLiteral("%1から%2").arg(kMinCell).arg(kMaxCell)};
  }

  // The first value follows "つけないと" ("if you leave it out"), as a whole
  // number or item of its own.
  void japaneseManualPageShowsDefaultsAndRanges() {
    QFETCH(OptionId, option);
    QFETCH(QStringList, shown);
    const QString text = OptionEntry(QString::fromStdString(JapaneseManualPage()), option);
    // section with start 1 keeps everything after the first "つけないと". If the phrase is missing the
    // result is empty and the check below fails.
    const QString leftOut = text.section(QStringLiteral("つけないと"), 1);
    // The value must stand alone. A default of 1 does not match inside "10" or "A1", because the
    // characters on either side may not be a digit or Latin letter.
    QVERIFY2(leftOut.contains(QRegularExpression(QStringLiteral("(^|[^0-9A-Za-z])") +
                                                 QRegularExpression::escape(shown.front()) +
                                                 QStringLiteral("($|[^0-9A-Za-z])"))),
             qPrintable(text));
    // The remaining values, such as ranges and paper names, only need to appear somewhere in the
    // entry.
    for (const QString& value : shown.mid(1)) {
      QVERIFY2(text.contains(value), qPrintable(value + QStringLiteral(" in ") + text));
    }
  }

  // --- every write checked, every error one line ---

  // Standard output that takes nothing: the word says why, in one line, and
  // exits 1 rather than 0 over lost output.
  void unwritableStandardOutputFails_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QString>("reason");
    // A fixed seed keeps the output the same on every run. Any output at all is enough to hit the
    // failing write.
    const QStringList generate{"generate", "--row", "dec-mixed", "--seed", "2"};
    // On Linux, writes to /dev/full fail with ENOSPC, and writes to a closed descriptor fail with
    // EBADF. The reason column holds the system's text for each.
    QTest::newRow("generate onto /dev/full") << generate << ">/dev/full"
                                             << "No space left on device";
    QTest::newRow("generate onto a closed stdout") << generate << ">&-"
                                                   << "Bad file descriptor";
    QTest::newRow("the help onto /dev/full") << QStringList{"--help"} << ">/dev/full"
                                             << "No space left on device";
    QTest::newRow("the help onto a closed stdout") << QStringList{"--help"} << ">&-"
                                                   << "Bad file descriptor";
    QTest::newRow("the version onto /dev/full") << QStringList{"--version"} << ">/dev/full"
                                                << "No space left on device";
    QTest::newRow("the version onto a closed stdout") << QStringList{"--version"} << ">&-"
                                                      << "Bad file descriptor";
  }

  // A standard output the program was started without is closed whatever
  // names it: "-", /dev/stdout or /dev/fd/1. The sheets never vanish into
  // what stands in for it.
  void printOntoAClosedStandardOutputFails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("said");
    // "-" is reported as "standard output". The other names are quoted as given.
    QTest::newRow("-") << "-" << QByteArray("standard output");
    QTest::newRow("/dev/stdout") << "/dev/stdout" << QByteArray("'/dev/stdout'");
    QTest::newRow("/dev/fd/1") << "/dev/fd/1" << QByteArray("'/dev/fd/1'");
    QTest::newRow("/proc/self/fd/1") << "/proc/self/fd/1" << QByteArray("'/proc/self/fd/1'");
  }

  void printOntoAClosedStandardOutputFails() {
    QFETCH(QString, name);
    QFETCH(QByteArray, said);
    QProcess shell;
    // sh gives the executable as $0 and the rest as "$@". exec replaces the shell, so the exit
    // code is torimoa's own, and `>&-` closes descriptor 1 before it starts.
    shell.start(QStringLiteral("sh"), QStringList{"-c", QStringLiteral("exec \"$0\" \"$@\" >&-"),
                                                  QStringLiteral(TORIMOA_EXECUTABLE), "print",
                                                  "--row", "int-addsub", "--pdf", name});
    // The wait gives up after 60 seconds. A hang fails the case instead of blocking the run.
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 1);
    // The message is exact: the name as said, "cannot be written", and the system's reason in
    // parentheses, on one line.
    QCOMPARE(shell.readAllStandardError(),
             "torimoa print: " + said + ": cannot be written (Bad file descriptor)\n");
  }

  void unwritableStandardOutputFails() {
    QFETCH(QStringList, args);
    QFETCH(QString, redirection);
    QFETCH(QString, reason);
    QProcess shell;
    shell.start(QStringLiteral("sh"),
                QStringList{"-c", QStringLiteral("exec \"$0\" \"$@\" %1").arg(redirection),
                            QStringLiteral(TORIMOA_EXECUTABLE)} +
                    args);
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 1);
    const QByteArray err = shell.readAllStandardError();
    // Exactly one newline: the failure is reported once, even though a write to standard output is
    // attempted and fails.
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.contains("standard output cannot be written (" + reason.toUtf8() + ")"),
             err.constData());
  }

  // Arguments in messages are quoted with whatever would steer the terminal
  // escaped: a message stays one line, escape codes never reach the screen,
  // and text in any language stays as it was.
  void quotedEscapesControlCharacters_data() {
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("quoted");
    QTest::newRow("plain") << QByteArray("sheets.pdf") << QByteArray("'sheets.pdf'");
    // A control character becomes its C-style escape inside the quotes, so the quoted argument
    // never breaks the line.
    QTest::newRow("newline") << QByteArray("a\nb") << QByteArray("'a\\nb'");
    QTest::newRow("tab and return") << QByteArray("\tx\r") << QByteArray("'\\tx\\r'");
    // ESC becomes \x1b, so the colour sequence shows as text and never reaches the terminal.
    QTest::newRow("escape sequence") << QByteArray("\x1b[31mred") << QByteArray("'\\x1b[31mred'");
    QTest::newRow("bell and DEL") << QByteArray("\a\x7f") << QByteArray("'\\x07\\x7f'");
    // A real backslash is doubled. That way an argument holding a backslash and an n cannot be
    // read as an escaped newline.
    QTest::newRow("a backslash") << QByteArray("a\\n") << QByteArray("'a\\\\n'");
    // U+009B encoded in UTF-8 gets both of its bytes escaped. The bytes around it are left as they
    // are.
    QTest::newRow("C1 control in UTF-8") << QByteArray(
                                                "x\xc2\x9b"
                                                "2J")
                                         << QByteArray("'x\\xc2\\x9b2J'");
    QTest::newRow("C1 control as a lone byte") << QByteArray(
                                                      "\x9b"
                                                      "2J")
                                               << QByteArray("'\\x9b2J'");
    // The line separator U+2028 is escaped byte by byte, like the C1 control, so it cannot start a
    // new line on a terminal that honours it.
    QTest::newRow("line separator") << QByteArray(
                                           "a\xe2\x80\xa8"
                                           "b")
                                    << QByteArray("'a\\xe2\\x80\\xa8b'");
    // 日本 holds the bytes 0x97 and 0x9c inside its characters.
    QTest::newRow("Japanese") << QByteArray("\xe6\x97\xa5\xe6\x9c\xac.pdf")
                              << QByteArray("'\xe6\x97\xa5\xe6\x9c\xac.pdf'");
    // A Latin-1 byte that is not part of a UTF-8 sequence and is not a C1 control passes through
    // unchanged.
    QTest::newRow("Latin-1") << QByteArray("bl\xe5.pdf") << QByteArray("'bl\xe5.pdf'");
    // A three-byte sequence cut after two bytes keeps its lead byte, but the stray continuation
    // byte 0x97 is escaped.
    QTest::newRow("a character cut short") << QByteArray("\xe6\x97") << QByteArray("'\xe6\\x97'");
  }

  void quotedEscapesControlCharacters() {
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, quoted);
    // Quoted is called in-process, so each row compares exact bytes.
    QCOMPARE(QByteArray::fromStdString(Quoted(argument.toStdString())), quoted);
  }

  void errorsWithControlCharactersStayOneLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an unknown row")
        << QStringList{"generate", "--row", "int\n\x1b[2Jx"} << 2 << "'int\\n\\x1b[2Jx'";
    QTest::newRow("an unknown word") << QStringList{"gen\rerate"} << 2 << "'gen\\rerate'";
    QTest::newRow("a file in a missing folder")
        << QStringList{"print", "--row", "int-addsub", "--pdf", "/nonexistent\n/x.pdf"} << 1
        << "'/nonexistent\\n/x.pdf': cannot be written (No such file or directory)";
  }

  void errorsWithControlCharactersStayOneLine() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, shown);
    const Outcome o = RunTorimoa(args);
    QCOMPARE(o.exitCode, exitCode);
    QCOMPARE(o.err.count('\n'), 1);
    QVERIFY(o.err.endsWith('\n'));
    // Neither a raw ESC nor a carriage return may appear anywhere on standard error, whatever the
    // message around the quoted argument says.
    QVERIFY2(!o.err.contains('\x1b') && !o.err.contains('\r'), o.err.constData());
    QVERIFY2(o.err.contains(shown.toUtf8()), o.err.constData());
  }

  // --- the help ---

  void helpIsTheUsageText_data() {
    QTest::addColumn<QString>("word");
    // The three spellings of the help must print byte for byte the same text.
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
    QTest::newRow("help") << "help";
  }

  void helpIsTheUsageText() {
    QFETCH(QString, word);
    const Outcome o = RunTorimoa({word});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(o.out, QByteArray::fromStdString(UsageText()));
  }

  void helpNamesEveryWordOptionAndRow() {
    const QString help = QString::fromStdString(UsageText());
    // The help starts with "Usage:" on a line of its own.
    QVERIFY(help.startsWith(QStringLiteral("Usage:\n")));
    for (const CommandWord& word : kWords) {
      // trimmed drops the trailing space left by a word with an empty name, so the bare command's
      // synopsis is just "torimoa".
      const QString synopsis = (QStringLiteral("  torimoa ") + Name(word.name)).trimmed();
      QVERIFY2(help.contains(QStringLiteral("\n  ") + synopsis), qPrintable(synopsis));
      // simplified joins wrapped lines into single spaces, so a summary the help wraps across
      // lines still matches.
      QVERIFY2(help.simplified().contains(Name(word.summary)), word.summary.data());
    }
    for (const CommandOption& option : kOptions) {
      const QString entry = HelpEntry(help, option.id);
      QVERIFY2(!entry.isEmpty(), option.name.data());
      // Each option's entry must show the name of its value, as ValueName gives it.
      QVERIFY2(entry.contains(Name(ValueName(option))), qPrintable(entry));
    }
    for (const GeneratorRow& row : kGeneratorRows) {
      QVERIFY2(help.contains(Name(row.name)), row.name.data());
    }
  }

  void helpGroupsTheRowsByKind() {
    const QStringList lines = QString::fromStdString(UsageText()).split('\n');
    for (const GeneratorRow& row : kGeneratorRows) {
      const QString name = Name(row.name) + ' ';
      // A row's line is the first indented line that holds its name followed by a space and no
      // "--", which leaves out option entries.
      const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
        return l.startsWith(QStringLiteral("  ")) && l.contains(name) && !l.contains("--");
      });
      QVERIFY2(line != lines.end(), row.name.data());
      for (const GeneratorRow& other : kGeneratorRows) {
        // Every row of the same kind must be on that line, and no row of another kind. So each
        // kind gets exactly one line.
        QCOMPARE(line->contains(Name(other.name) + ' '), other.kind == row.kind);
      }
    }
  }

  void helpShowsTheDefaults_data() {
    QTest::addColumn<OptionId>("option");
    QTest::addColumn<QString>("shown");
    const Settings s;
    // per-sheet shows two defaults: the generate default, then print's rule of taking the row's
    // largest count.
    QTest::newRow("per-sheet") << OptionId::PerSheet
                               << QString::number(s.perSheet) + "; print: the row's largest";
    QTest::newRow("sheets") << OptionId::Sheets << QString::number(s.sheets);
    QTest::newRow("max-int") << OptionId::MaxInt << QString::number(s.maxInteger);
    QTest::newRow("digits") << OptionId::Digits
                            << Name(kAddSubDigitChoices[static_cast<std::size_t>(s.addSubDigits)]);
    QTest::newRow("max-den") << OptionId::MaxDen << QString::number(s.maxDenominator);
    QTest::newRow("max-whole") << OptionId::MaxWhole << QString::number(s.maxWhole);
    QTest::newRow("addsub-places")
        << OptionId::AddSubPlaces
        << Name(kAddSubPlaceChoices[static_cast<std::size_t>(s.addSubPlaces)]);
    QTest::newRow("muldiv-places")
        << OptionId::MulDivPlaces
        << Name(kMulDivPlaceChoices[static_cast<std::size_t>(s.mulDivPlaces)]);
    QTest::newRow("page") << OptionId::Page
                          << Name(kPaperNames[static_cast<std::size_t>(PrintRequest{}.paper)]);
    QTest::newRow("cell") << OptionId::Cell << QString::number(GlyphsRequest{}.cell);
  }

  void helpShowsTheDefaults() {
    QFETCH(OptionId, option);
    QFETCH(QString, shown);
    const QString entry = HelpEntry(QString::fromStdString(UsageText()), option);
    // Each default ends its entry in parentheses, as HelpEntry joins it, for example "… (20)".
    QVERIFY2(entry.endsWith(QStringLiteral(" (") + shown + ')'), qPrintable(entry));
  }

  void helpShowsTheRanges() {
    const QString help = QString::fromStdString(UsageText());
    const QString limits =
        QStringLiteral("%1 to %2").arg(kFractionLimits.low).arg(kFractionLimits.high);
    // Only the two fraction limits show the fraction range. max-int must not, since it has no such
    // range.
    QVERIFY(HelpEntry(help, OptionId::MaxDen).contains(limits));
    QVERIFY(HelpEntry(help, OptionId::MaxWhole).contains(limits));
    QVERIFY(!HelpEntry(help, OptionId::MaxInt).contains(limits));
    QVERIFY(HelpEntry(help, OptionId::Cell)
                .contains(QStringLiteral("%1 to %2").arg(kMinCell).arg(kMaxCell)));
    for (const std::string_view paper : kPaperNames) {
      QVERIFY(HelpEntry(help, OptionId::Page).contains(Name(paper)));
    }
  }

  void helpFitsItsWidth() {
    // The whole help and each word's own help are held to the same width.
    std::vector<std::string> texts{UsageText()};
    for (const CommandWord& word : kWords) {
      texts.push_back(UsageText(word.word));
    }
    for (const std::string& text : texts) {
      for (const QString& line : QString::fromStdString(text).split('\n')) {
        // line.size counts UTF-16 code units. That equals the terminal columns only for text made
        // of narrow characters.
        QVERIFY2(static_cast<std::size_t>(line.size()) <= kHelpWidth, qPrintable(line));
        // No line may end in a space, which also catches entries padded out to a column.
        QVERIFY2(!line.endsWith(' '), qPrintable(line));
      }
    }
  }

  // --- a word's own help ---

  // torimoa WORD --help (or -h, among the word's other options) shows that
  // word's usage and exits 0, whatever else the command line holds.
  void wordHelpIsTheWordsUsage_data() {
    QTest::addColumn<Word>("word");
    QTest::addColumn<QStringList>("args");
    for (const WordCase& w : wordCases()) {
      const Word word = WordNamed(w.word);
      const QByteArray name = w.word.toUtf8();
      // Four rows per word: --help, -h, --help after a valid command line, and -h before an
      // unknown option. In the last, the help wins over the error.
      QTest::addRow("%s --help", name.data()) << word << QStringList{w.word, "--help"};
      QTest::addRow("%s -h", name.data()) << word << QStringList{w.word, "-h"};
      QTest::addRow("%s: --help after its options", name.data())
          << word << QStringList{w.word} + w.valid + QStringList{"--help"};
      QTest::addRow("%s: -h before a bad option", name.data())
          << word << QStringList{w.word, "-h", "--colour", "red"};
    }
  }

  void wordHelpIsTheWordsUsage() {
    QFETCH(Word, word);
    QFETCH(QStringList, args);
    const Outcome o = RunTorimoa(args);
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(o.out, QByteArray::fromStdString(UsageText(word)));
    // Nothing was printed or written: the help is all a word does then.
    QVERIFY(!QFile::exists(strayFile("stray.pdf")));
    QVERIFY(!QFile::exists(strayFile("stray.png")));
  }

  // A word's usage: its synopsis and summary, every option it takes with its
  // value, the rows where it takes a row, and nothing of the other words.
  void wordUsageHoldsItsOptionsOnly_data() {
    QTest::addColumn<Word>("word");
    for (const CommandWord& word : kWords) {
      // Only words with option groups have a usage of their own. The others are checked in
      // wordsWithoutOptionsShowTheWholeHelp.
      if (!word.groups.empty()) {
        QTest::addRow("%s", word.name.data()) << word.word;
      }
    }
  }

  void wordUsageHoldsItsOptionsOnly() {
    QFETCH(Word, word);
    const QString help = QString::fromStdString(UsageText(word));
    const CommandWord& entry = WordOf(word);
    // The usage starts with the word's synopsis line, with a space after the name for the
    // arguments that follow.
    QVERIFY(help.startsWith(QStringLiteral("Usage:\n  torimoa ") + Name(entry.name) + ' '));
    QVERIFY2(help.simplified().contains(Name(entry.summary)), qPrintable(help));
    for (const CommandWord& other : kWords) {
      if (other.word != word && !other.groups.empty()) {
        QVERIFY2(!help.contains(QStringLiteral("torimoa ") + Name(other.name)), other.name.data());
      }
    }
    for (const CommandOption& option : kOptions) {
      // The option's name must stand alone. A character before it may not be a word character or
      // hyphen, and nothing of either kind may follow it, so `--max` does not match inside
      // `--max-int`.
      const QString mention = QStringLiteral("(^|[^\\w-])") +
                              QRegularExpression::escape(Name(Dashed(option.id))) +
                              QStringLiteral("(?![\\w-])");
      // An option the word takes must have a full entry with its value name and help. Any other
      // option may not be mentioned at all.
      if (WordTakes(word, option.group)) {
        const QString line = HelpEntry(help, option.id);
        QVERIFY2(!line.isEmpty(), option.name.data());
        QVERIFY2(line.contains(Name(ValueName(option))), qPrintable(line));
        QVERIFY2(line.simplified().contains(Name(option.help).simplified()), qPrintable(line));
      } else {
        QVERIFY2(!help.contains(QRegularExpression(mention)), option.name.data());
      }
    }
    for (const GeneratorRow& row : kGeneratorRows) {
      // Row names appear exactly when the word takes the settings group, which is where --row
      // belongs.
      QCOMPARE(help.contains(Name(row.name)), WordTakes(word, OptionGroup::Settings));
    }
  }

  // The words that have no options of their own show the whole help.
  void wordsWithoutOptionsShowTheWholeHelp() {
    for (const CommandWord& word : kWords) {
      if (word.groups.empty()) {
        // Compares each option-less word's usage with the whole help text.
        QCOMPARE(UsageText(word.word), UsageText());
      }
    }
  }

  // --- command lines the words cannot take ---

  void commonUsageErrors_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("mentions");
    // The word column is empty for errors found before any word is chosen. The mentions are the
    // quoted argument and the pointer to --help.
    QTest::newRow("unknown word") << QString() << QStringList{"frobnicate"}
                                  << QStringList{"'frobnicate'", "--help"};
    // --help and --version take nothing after them.
    QTest::newRow("help with an argument")
        << QString() << QStringList{"--help", "extra"} << QStringList{"--help", "'extra'"};
    QTest::newRow("help word with an argument")
        << QString() << QStringList{"help", "print"} << QStringList{"help", "'print'"};
    QTest::newRow("version with an argument")
        << QString() << QStringList{"--version", "extra"} << QStringList{"--version", "'extra'"};
    QTest::newRow("generate: the answer key is print's")
        << "generate" << QStringList{"generate", "--row", "int-addsub", "--answer-key"}
        << QStringList{"--answer-key"};
    QTest::newRow("print: the answer key takes no value")
        << "print" << QStringList{"print", "--row", "int-addsub", "--answer-key=yes"}
        << QStringList{"--answer-key"};
    for (const WordCase& w : wordCases()) {
      // Each case below adds one bad piece to a command line that would otherwise be accepted, so
      // the error can only come from that piece.
      const QStringList base = QStringList{w.word} + w.valid;
      const QByteArray word = w.word.toUtf8();
      QTest::addRow("%s: unknown option", word.data())
          << w.word << base + QStringList{"--colour", "red"} << QStringList{"'--colour'"};
      QTest::addRow("%s: unknown option with a value", word.data())
          << w.word << base + QStringList{"--colour=red"} << QStringList{"'--colour'"};
      QTest::addRow("%s: unknown single-dash option", word.data())
          << w.word << base + QStringList{"-x"} << QStringList{"'-x'"};
      QTest::addRow("%s: another word's option", word.data())
          << w.word << base + QStringList{w.foreignOption, "1"} << QStringList{w.foreignOption};
      QTest::addRow("%s: missing value", word.data())
          << w.word << base + QStringList{w.valueOption} << QStringList{w.valueOption};
      QTest::addRow("%s: extra argument", word.data())
          << w.word << base + QStringList{"stray"} << QStringList{"'stray'"};
      // After `--` nothing is read as an option, so the option and its value become extra
      // arguments to refuse.
      QTest::addRow("%s: an option after --", word.data())
          << w.word << base + QStringList{"--", w.valueOption, "1"} << QStringList{w.valueOption};
      // --help asks for the help only as an option of its own.
      QTest::addRow("%s: --help after --", word.data())
          << w.word << base + QStringList{"--", "--help"} << QStringList{"'--help'"};
      QTest::addRow("%s: --help as an option's value", word.data())
          << w.word << base + QStringList{w.valueOption, "--help"}
          << QStringList{w.valueOption, "'--help'"};
      QTest::addRow("%s: --help with a value", word.data())
          << w.word << base + QStringList{"--help=yes"} << QStringList{"'--help'"};
      for (const QString& file : w.fileOptions) {
        // An empty file name is refused, and the message must say "empty".
        QTest::addRow("%s: empty %s", word.data(), qPrintable(file))
            << w.word << base + QStringList{file, ""} << QStringList{file, "empty"};
      }
    }
  }

  void commonUsageErrors() { checkUsageError(); }

  // generate and print take the same settings and check them alike.
  void settingsUsageErrors_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("mentions");
    QStringList everyRow;
    for (const GeneratorRow& row : kGeneratorRows) {
      everyRow << Name(row.name);
    }
    // generate and print are the first two word cases, the two that read the settings.
    for (const WordCase& w : wordCases().mid(0, 2)) {
      // valid.mid(2) drops "--row" and its row. That leaves nothing for generate and the stray
      // --pdf for print, so the row can be left out or replaced.
      const QStringList target = w.valid.mid(2);  // without the row
      const QStringList base = QStringList{w.word} + w.valid;
      const QByteArray word = w.word.toUtf8();
      QTest::addRow("%s: no row", word.data())
          << w.word << QStringList{w.word} + target << QStringList{"--row"} + everyRow;
      QTest::addRow("%s: unknown row", word.data())
          << w.word << QStringList{w.word, "--row", "int-pow"} + target
          << QStringList{"'int-pow'"} + everyRow;
      QTest::addRow("%s: empty row", word.data())
          << w.word << QStringList{w.word, "--row="} + target << QStringList{"--row", "''"};
      QTest::addRow("%s: not a number", word.data())
          << w.word << base + QStringList{"--max-int", "lots"}
          << QStringList{"--max-int", "'lots'", "-2147483648", "2147483647"};
      QTest::addRow("%s: a fraction", word.data())
          << w.word << base + QStringList{"--sheets", "1.5"} << QStringList{"--sheets", "'1.5'"};
      QTest::addRow("%s: empty number", word.data())
          << w.word << base + QStringList{"--per-sheet="} << QStringList{"--per-sheet", "''"};
      QTest::addRow("%s: beyond 32 bits", word.data())
          << w.word << base + QStringList{"--max-int", "2147483648"}
          << QStringList{"--max-int", "'2147483648'"};
      QTest::addRow("%s: below 32 bits", word.data())
          << w.word << base + QStringList{"--max-den", "-2147483649"}
          << QStringList{"--max-den", "'-2147483649'"};
      QTest::addRow("%s: an earlier value is checked too", word.data())
          << w.word << base + QStringList{"--sheets", "x", "--sheets", "2"}
          << QStringList{"--sheets", "'x'"};
      QTest::addRow("%s: addsub places not offered", word.data())
          << w.word << base + QStringList{"--addsub-places", "3"}
          << QStringList{"--addsub-places", "'3'", "1", "2"};
      QTest::addRow("%s: digits not offered", word.data())
          << w.word << base + QStringList{"--digits", "5"}
          << QStringList{"--digits", "'5'", "2, 3, 4"};
      QTest::addRow("%s: muldiv places not offered", word.data())
          << w.word << base + QStringList{"--muldiv-places", "1"}
          << QStringList{"--muldiv-places", "'1'", "2", "4"};
      QTest::addRow("%s: negative seed", word.data())
          << w.word << base + QStringList{"--seed", "-1"} << QStringList{"--seed", "'-1'"};
      QTest::addRow("%s: seed beyond 64 bits", word.data())
          << w.word << base + QStringList{"--seed", "18446744073709551616"}
          << QStringList{"--seed", "18446744073709551615"};
    }
  }

  void settingsUsageErrors() { checkUsageError(); }

  void glyphsUsageErrors_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("mentions");
    const QString png = strayFile("stray.png");
    QTest::newRow("no file") << "glyphs" << QStringList{"glyphs", "--cell", "30"}
                             << QStringList{"--png", "--window", "--icons"};
    QTest::newRow("no icons folder")
        << "glyphs" << QStringList{"glyphs", "--icons", ""} << QStringList{"--icons", "empty"};
    QTest::newRow("both to standard output")
        << "glyphs" << QStringList{"glyphs", "--png", "-", "--window", "-"}
        << QStringList{"--png", "--window", "standard output"};
    // The cell must be a whole number from 24 to 1000. 23 and 1001 sit just outside that range,
    // and "x", the empty string and -200 do not parse as a size in range.
    for (const char* cell : {"23", "1001", "x", "", "-200"}) {
      QTest::addRow("cell '%s'", cell)
          << "glyphs" << QStringList{"glyphs", "--png", png, "--cell", cell}
          << QStringList{"--cell", QStringLiteral("'%1'").arg(cell), "24", "1000"};
    }
  }

  void glyphsUsageErrors() { checkUsageError(); }

  // --- the parsed requests ---

  void settingsReachTheRequest_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Settings>("expected");
    // Copies the default Settings and applies one change, so each row states only what differs
    // from the defaults.
    const auto with = [](auto change) {
      Settings s;
      change(s);
      return s;
    };
    QTest::newRow("defaults") << QStringList{} << Settings{};
    QTest::newRow("per-sheet") << QStringList{"--per-sheet", "20"}
                               << with([](Settings& s) { s.perSheet = 20; });
    QTest::newRow("sheets") << QStringList{"--sheets", "3"}
                            << with([](Settings& s) { s.sheets = 3; });
    QTest::newRow("smallest max-int")
        << QStringList{"--max-int", "-2147483648"}
        << with([](Settings& s) { s.maxInteger = std::numeric_limits<std::int32_t>::min(); });
    QTest::newRow("explicit plus")
        << QStringList{"--max-int", "+12"} << with([](Settings& s) { s.maxInteger = 12; });
    QTest::newRow("max-den within the limits")
        << QStringList{"--max-den", "42"} << with([](Settings& s) { s.maxDenominator = 42; });
    // A fraction limit outside kFractionLimits is brought to the nearer end: 5 becomes the low
    // end, 500 the high end and -1 the low end.
    QTest::newRow("max-den below the limits")
        << QStringList{"--max-den", "5"}
        << with([](Settings& s) { s.maxDenominator = kFractionLimits.low; });
    QTest::newRow("max-whole above the limits")
        << QStringList{"--max-whole", "500"}
        << with([](Settings& s) { s.maxWhole = kFractionLimits.high; });
    QTest::newRow("max-whole negative")
        << QStringList{"--max-whole", "-1"}
        << with([](Settings& s) { s.maxWhole = kFractionLimits.low; });
    // The places options are stored as an index into the offered choices: --addsub-places 1
    // becomes 0 and 2 becomes 1, --muldiv-places 2 becomes 0 and 4 becomes 1.
    QTest::newRow("one addsub place")
        << QStringList{"--addsub-places", "1"} << with([](Settings& s) { s.addSubPlaces = 0; });
    QTest::newRow("two addsub places")
        << QStringList{"--addsub-places", "2"} << with([](Settings& s) { s.addSubPlaces = 1; });
    QTest::newRow("four muldiv places")
        << QStringList{"--muldiv-places", "4"} << with([](Settings& s) { s.mulDivPlaces = 1; });
    QTest::newRow("two muldiv places")
        << QStringList{"--muldiv-places", "4", "--muldiv-places", "2"}
        << with([](Settings& s) { s.mulDivPlaces = 0; });
    // When an option is repeated, the last value is the one kept.
    QTest::newRow("the last value wins")
        << QStringList{"--sheets", "2", "--sheets", "5"} << with([](Settings& s) { s.sheets = 5; });
    QTest::newRow("value after =")
        << QStringList{"--sheets=7"} << with([](Settings& s) { s.sheets = 7; });
    // A single dash is accepted before a long option name, as well as two.
    QTest::newRow("single dash") << QStringList{"-sheets", "7"}
                                 << with([](Settings& s) { s.sheets = 7; });
  }

  void settingsReachTheRequest() {
    QFETCH(QStringList, args);
    QFETCH(Settings, expected);
    // One `bytes` vector serves both parses. The generate arguments are finished with before
    // Arguments rebuilds it for print.
    std::vector<std::string> bytes;
    PressRequest request;
    // Every row starts from --row dec-mixed, and the row's own arguments follow.
    const auto error =
        ParseGenerateRequest(Arguments(QStringList{"--row", "dec-mixed"} + args, bytes), request);
    QVERIFY2(!error, error ? error->c_str() : "");
    QCOMPARE(request.row, RowId::DecimalMixed);
    CompareSettings(request.settings, expected);
    // Without --seed the request leaves seed unset.
    QCOMPARE(request.seed, std::nullopt);
    // print reads the settings the same way, but without --per-sheet takes
    // the largest count the row's buttons offer.
    PrintRequest print;
    const auto printError =
        ParsePrintRequest(Arguments(QStringList{"--row", "dec-mixed"} + args, bytes), print);
    QVERIFY2(!printError, printError ? printError->c_str() : "");
    Settings printed = expected;
    // Without --per-sheet, print takes the last entry of the row's counts.
    if (!args.contains(QStringLiteral("--per-sheet"))) {
      printed.perSheet = FindGeneratorRow("dec-mixed")->counts.back();
    }
    CompareSettings(print.press.settings, printed);
  }

  void everyRowAndSeedIsTaken() {
    std::vector<std::string> bytes;
    for (const GeneratorRow& row : kGeneratorRows) {
      PressRequest request;
      QVERIFY(!ParseGenerateRequest(
          Arguments({"--row", Name(row.name), "--seed", "18446744073709551615"}, bytes), request));
      QCOMPARE(request.row, row.id);
      QCOMPARE(request.seed, std::optional(std::numeric_limits<std::uint64_t>::max()));
    }
    PressRequest zero;
    // Seed 0 is taken and kept as 0, which is different from no seed at all.
    QVERIFY(!ParseGenerateRequest(Arguments({"--row", "int-addsub", "--seed", "0"}, bytes), zero));
    QCOMPARE(zero.seed, std::optional<std::uint64_t>(0));
  }

  void printOptionsReachTheRequest_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("answerKey");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("printer");
    QTest::newRow("defaults") << QStringList{} << PaperSize::A4 << false << false << QString()
                              << QString();
    QTest::newRow("B5 with answers") << QStringList{"--page", "B5", "--answers"} << PaperSize::B5
                                     << true << false << QString() << QString();
    // A value that starts with a dash is still taken as --pdf's value.
    QTest::newRow("Letter into a file")
        << QStringList{"--page", "Letter", "--pdf", "-sheets.pdf"} << PaperSize::Letter << false
        << false << "-sheets.pdf" << QString();
    QTest::newRow("Legal to a queue")
        << QStringList{"--page=Legal", "--printer", "queue 2"} << PaperSize::Legal << false << false
        << QString() << "queue 2";
    // The last --page wins, so A3 then A4 gives A4.
    QTest::newRow("A3, then A4") << QStringList{"--page", "A3", "--page", "A4"} << PaperSize::A4
                                 << false << false << QString() << QString();
    QTest::newRow("answer key into a file")
        << QStringList{"--answer-key", "--pdf", "key.pdf"} << PaperSize::A4 << false << true
        << "key.pdf" << QString();
    QTest::newRow("answer key and answers to a queue")
        << QStringList{"--answers", "--printer", "class", "--answer-key"} << PaperSize::A4 << true
        << true << QString() << "class";
  }

  void printOptionsReachTheRequest() {
    QFETCH(QStringList, args);
    QFETCH(PaperSize, paper);
    QFETCH(bool, answers);
    QFETCH(bool, answerKey);
    QFETCH(QString, pdf);
    QFETCH(QString, printer);
    std::vector<std::string> bytes;
    PrintRequest request;
    const auto error =
        ParsePrintRequest(Arguments(QStringList{"--row", "frac-mixed"} + args, bytes), request);
    QVERIFY2(!error, error ? error->c_str() : "");
    QCOMPARE(request.press.row, RowId::FractionMixed);
    QCOMPARE(request.paper, paper);
    QCOMPARE(request.press.settings.answers, answers);
    QCOMPARE(request.press.settings.answerKey, answerKey);
    // A null QString in the table means the option should be absent. has_value has to agree with
    // that before the values are compared.
    QCOMPARE(request.pdf.has_value(), !pdf.isNull());
    QCOMPARE(QString::fromStdString(request.pdf.value_or("")), pdf);
    QCOMPARE(request.printer.has_value(), !printer.isNull());
    QCOMPARE(QString::fromStdString(request.printer.value_or("")), printer);
  }

  // print takes only what makes sheets a pupil can use: a count the row's
  // buttons offer (the largest without --per-sheet), 1 to 100,000 sheets,
  // fraction limits brought into the window's with a warning.
  void printTakesUsableSheetsOnly_data() {
    QTest::addColumn<QStringList>("args");
    // When the error list is empty the line must be taken, and the perSheet, sheets and warnings
    // columns apply.
    QTest::addColumn<QStringList>("error");  // what the error names; empty: taken
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QStringList>("warnings");
    const QStringList none;
    QTest::newRow("fractions: 20 by default")
        << QStringList{"--row", "frac-mixed"} << none << 20 << 1 << none;
    QTest::newRow("decimals: 20 by default")
        << QStringList{"--row", "dec-addsub"} << none << 20 << 1 << none;
    QTest::newRow("integers: 30 by default")
        << QStringList{"--row", "int-muldiv"} << none << 30 << 1 << none;
    QTest::newRow("a count the row offers")
        << QStringList{"--row", "frac-addsub", "--per-sheet", "5"} << none << 5 << 1 << none;
    // 30 is not one of the counts the fraction row offers, so the error names the row and lists
    // the counts it does offer.
    QTest::newRow("30 fractions") << QStringList{"--row", "frac-mixed", "--per-sheet", "30"}
                                  << QStringList{"--per-sheet", "'30'", "frac-mixed", "5, 10 or 20"}
                                  << 0 << 0 << none;
    QTest::newRow("7 integers") << QStringList{"--row", "int-addsub", "--per-sheet", "7"}
                                << QStringList{"--per-sheet", "'7'", "5, 10, 20 or 30"} << 0 << 0
                                << none;
    QTest::newRow("0 per sheet") << QStringList{"--row", "dec-mixed", "--per-sheet", "0"}
                                 << QStringList{"--per-sheet", "'0'"} << 0 << 0 << none;
    QTest::newRow("an offered count, then another")
        << QStringList{"--row", "int-addsub", "--per-sheet", "20", "--per-sheet", "8"}
        << QStringList{"--per-sheet", "'8'"} << 0 << 0 << none;
    QTest::newRow("no sheets") << QStringList{"--row", "int-addsub", "--sheets", "0"}
                               << QStringList{"--sheets", "'0'", "1", "100000"} << 0 << 0 << none;
    QTest::newRow("negative sheets")
        << QStringList{"--row", "int-addsub", "--sheets", "-2147483648"}
        << QStringList{"--sheets", "'-2147483648'"} << 0 << 0 << none;
    QTest::newRow("the most sheets")
        << QStringList{"--row", "int-addsub", "--sheets", "100000"} << none << 30 << 100000 << none;
    QTest::newRow("one sheet too many")
        << QStringList{"--row", "int-addsub", "--sheets", "100001"}
        << QStringList{"--sheets", "'100001'", "100000"} << 0 << 0 << none;
    QTest::newRow("limits brought in")
        << QStringList{"--row", "frac-addsub", "--max-den", "5", "--max-whole", "500"} << none << 20
        << 1
        << QStringList{"--max-den 5 is outside 10 to 99; using 10",
                       "--max-whole 500 is outside 10 to 99; using 99"};
    QTest::newRow("the last limit given is the one used")
        << QStringList{"--row", "frac-addsub", "--max-den", "5", "--max-den", "40"} << none << 20
        << 1 << none;
    QTest::newRow("limits at the edges")
        << QStringList{"--row", "frac-mixed", "--max-den", "10", "--max-whole", "99"} << none << 20
        << 1 << none;
    QTest::newRow("a limit far below")
        << QStringList{"--row", "int-addsub", "--max-whole", "-2147483648"} << none << 30 << 1
        << QStringList{"--max-whole -2147483648 is outside 10 to 99; using 10"};
    // The settings come from the link's query. per-sheet and sheets are read from it, while --page
    // still applies alongside it.
    QTest::newRow("a link") << QStringList{"--from-link",
                                           "https://example.org/?row=frac-mixed&per-sheet=10&"
                                           "sheets=4",
                                           "--page", "B5"}
                            << none << 10 << 4 << none;
    QTest::newRow("a link and a setting beside it")
        << QStringList{"--from-link", "?row=int-addsub", "--sheets", "3"}
        << QStringList{"--from-link", "--sheets"} << 0 << 0 << none;
    QTest::newRow("a broken link: the defaults, with a warning each")
        << QStringList{"--from-link", "?row=frac-addsub&max-den=5&sheets=0&x%1B=1"} << none << 20
        << 1
        << QStringList{"--from-link: 'x?' is no setting's name; using the default",
                       "--from-link: max-den=5 is outside 10 to 99; using the default",
                       "--from-link: sheets=0 is fewer than one sheet; using the default"};
  }

  // A link makes the sheets of the explicit command line it stands for.
  void aLinkPrintsTheSameSheets() {
    const QString link = dir_.filePath(QStringLiteral("link.pdf"));
    const QString explicitly = dir_.filePath(QStringLiteral("explicit.pdf"));
    const Outcome fromLink =
        RunTorimoa({"print", "--from-link",
                    "https://example.org/torimoa/?row=int-mixed&per-sheet=20&sheets=3&max-int=3000&"
                    "digits=3&answers=1&answer-key=1&seed=987654321",
                    "--pdf", link});
    QCOMPARE(fromLink.exitCode, 0);
    QCOMPARE(fromLink.err, QByteArray());
    const Outcome given = RunTorimoa(
        {"print", "--row", "int-mixed", "--per-sheet", "20", "--sheets", "3", "--max-int", "3000",
         "--digits", "3", "--answers", "--answer-key", "--seed", "987654321", "--pdf", explicitly});
    QCOMPARE(given.exitCode, 0);
    QFile a(link);
    QFile b(explicitly);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    // The %PDF header shows the file is a PDF and not empty before the full comparison.
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(bytes, b.readAll());
  }

  void printTakesUsableSheetsOnly() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, error);
    QFETCH(int, perSheet);
    QFETCH(int, sheets);
    QFETCH(QStringList, warnings);
    std::vector<std::string> bytes;
    PrintRequest request;
    const auto problem = ParsePrintRequest(Arguments(args, bytes), request);
    if (!error.isEmpty()) {
      QVERIFY(problem);
      // Each fragment in the error column must occur in the parser's message. The order of the
      // fragments does not matter.
      for (const QString& m : error) {
        QVERIFY2(problem->find(m.toStdString()) != std::string::npos, problem->c_str());
      }
      return;
    }
    QVERIFY2(!problem, problem ? problem->c_str() : "");
    QCOMPARE(request.press.settings.perSheet, perSheet);
    QCOMPARE(request.press.settings.sheets, sheets);
    QStringList given;
    for (const std::string& w : request.warnings) {
      given << QString::fromStdString(w);
    }
    // Warnings are compared as a whole list, so their order and their exact wording both count.
    QCOMPARE(given, warnings);
  }

  // generate is the window's settings made visible: nothing refused,
  // nothing said, limits clamped as the window's spin edits clamp.
  void generateTakesTheSettingsAsTheyAre() {
    std::vector<std::string> bytes;
    PressRequest request;
    // generate takes 7 per sheet and 0 sheets, values print would refuse. It clamps max-den
    // without complaint.
    QVERIFY(!ParseGenerateRequest(
        Arguments({"--row", "frac-mixed", "--per-sheet", "7", "--sheets", "0", "--max-den", "5"},
                  bytes),
        request));
    QCOMPARE(request.settings.perSheet, 7);
    QCOMPARE(request.settings.sheets, 0);
    QCOMPARE(request.settings.maxDenominator, kFractionLimits.low);
    // The same settings run end to end must still print rows with an empty standard error.
    const Outcome o = RunTorimoa({"generate", "--row", "frac-mixed", "--max-den", "5", "--sheets",
                                  "0", "--per-sheet", "7", "--seed", "1"});
    QCOMPARE(o.exitCode, 0);
    QCOMPARE(o.err, QByteArray());
    QVERIFY(!o.out.isEmpty());
  }

  // The warnings reach the user as one line each, before the sheets, and the
  // run goes on.
  void printWarnsAndGoesOn_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines");  // what each line on stderr holds
    QTest::newRow("a limit brought in")
        << QStringList{"--row", "frac-addsub", "--max-den", "5",      "--max-whole",
                       "99",    "--per-sheet", "5",         "--seed", "2"}
        << QStringList{"torimoa print: warning: --max-den 5 is outside 10 to 99; using 10\n"};
    // Only 2 x 2 = 4 and 4 / 2 = 2 fit: every sheet repeats them.
    QTest::newRow("too few problems for a sheet")
        << QStringList{"--row", "int-muldiv", "--max-int", "4", "--per-sheet", "5"}
        << QStringList{"torimoa print: warning: only ",
                       " different problems fit these settings, "
                       "so sheets of 5 repeat some; raise --max-int for more"};
    // Fractions within 10 make a handful of sums.
    QTest::newRow("too few fractions for a sheet")
        << QStringList{"--row", "frac-addsub", "--max-den", "10",     "--max-whole",
                       "10",    "--per-sheet", "10",        "--seed", "3"}
        << QStringList{"torimoa print: warning: only ", "sheets of 10 repeat some",
                       "raise --max-den or --max-whole"};
    QTest::newRow("enough problems")
        << QStringList{"--row", "int-muldiv", "--max-int", "200"} << QStringList{};
  }

  void printWarnsAndGoesOn() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);
    const QString file = dir_.filePath(QStringLiteral("warned.pdf"));
    // Any old file is removed first, so a non-empty file afterwards shows this run wrote it.
    QFile::remove(file);
    const Outcome o = RunTorimoa(QStringList{"print"} + args + QStringList{"--pdf", file});
    QCOMPARE(o.exitCode, 0);
    QVERIFY(QFileInfo(file).size() > 0);
    // All the expected fragments are on one line. A case with no fragments expects no standard
    // error at all.
    QCOMPARE(o.err.count('\n'), lines.isEmpty() ? 0 : 1);
    for (const QString& part : lines) {
      QVERIFY2(o.err.contains(part.toUtf8()), o.err.constData());
    }
  }

  // File names that are not UTF-8 come through byte for byte.
  void fileNamesKeepTheirBytes() {
    const std::string latin1 = "bl\xe5.pdf";
    const std::string broken = "\xff\xfe\x80 x.png";
    // A name that starts with a dash and ends in an incomplete UTF-8 sequence is still taken
    // unchanged as --window's value.
    const std::string window = "-\xc3\xa9\xc3.png";
    {
      // The views point straight at the std::strings, so the parser gets the bytes without a pass
      // through QString.
      const std::vector<std::string_view> args{"--row", "int-addsub", "--pdf", latin1};
      PrintRequest request;
      QVERIFY(!ParsePrintRequest(args, request));
      QCOMPARE(request.pdf, std::optional(latin1));
    }
    {
      // The name follows "--png=" in the same argument, and the bytes after the = are kept
      // unchanged.
      const std::string equals = "--png=" + broken;
      const std::vector<std::string_view> args{equals, "--window", window, "--cell", "24"};
      GlyphsRequest request;
      QVERIFY(!ParseGlyphsRequest(args, request));
      QCOMPARE(request.png, std::optional(broken));
      QCOMPARE(request.window, std::optional(window));
      QCOMPARE(request.cell, 24);
    }
  }

  // Arguments that are not text still give an error that repeats them.
  void errorsRepeatTheBytesGiven() {
    const std::string row = "int-\xff";
    const std::vector<std::string_view> args{"--row", row};
    PressRequest request;
    const auto error = ParseGenerateRequest(args, request);
    QVERIFY(error);
    // The error quotes the row byte for byte, invalid byte included.
    QVERIFY2(error->find("'" + row + "'") != std::string::npos, error->c_str());
    const std::string option = "--\xe5";
    const std::vector<std::string_view> unknown{option};
    // The whole message is compared. An unknown option's error is exactly this one line of text.
    QCOMPARE(ParseGenerateRequest(unknown, request),
             std::optional("unknown option '" + option + "'"));
  }

  void wideningAdviceNamesTheOptionsOfTheKind_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");
    // Each row lists the options the advice must name for that row's kind and some it must leave
    // out.
    QTest::newRow("int-addsub") << "int-addsub" << QStringList{"--max-int"}
                                << QStringList{"--max-den", "--addsub-places"};
    QTest::newRow("int-mixed") << "int-mixed" << QStringList{"--max-int"}
                               << QStringList{"--max-den", "--muldiv-places"};
    QTest::newRow("frac-muldiv") << "frac-muldiv" << QStringList{"--max-den", "--max-whole"}
                                 << QStringList{"--max-int", "--muldiv-places"};
    QTest::newRow("dec-addsub") << "dec-addsub" << QStringList{"--addsub-places"}
                                << QStringList{"--muldiv-places", "--max-int"};
    QTest::newRow("dec-muldiv") << "dec-muldiv" << QStringList{"--muldiv-places"}
                                << QStringList{"--addsub-places", "--max-int"};
    QTest::newRow("dec-mixed") << "dec-mixed" << QStringList{"--addsub-places", "--muldiv-places"}
                               << QStringList{"--max-int", "--max-den"};
  }

  void wideningAdviceNamesTheOptionsOfTheKind() {
    QFETCH(QString, row);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    // FindGeneratorRow returns nullptr for an unknown name. The check stops the case before the
    // pointer is dereferenced.
    const GeneratorRow* found = FindGeneratorRow(row.toStdString());
    QVERIFY(found != nullptr);
    const QString advice = QString::fromStdString(WideningAdvice(*found));
    for (const QString& option : named) {
      QVERIFY2(advice.contains(option), qPrintable(advice));
    }
    for (const QString& option : notNamed) {
      QVERIFY2(!advice.contains(option), qPrintable(advice));
    }
  }
};

// Builds main around a QCoreApplication, not a GUI application, and runs the test object's slots.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
