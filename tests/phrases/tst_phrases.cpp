// The Japanese words the engine gives the window and the page: run and job
// titles, the progress, the names of new PDFs, what the preview says, and the
// messages, which name the settings by the captions the window shows them
// under and take values as they are.

#include <QtTest>

#include <string>

#include "Phrases.h"
#include "PressRequest.h"

using namespace torimoa;

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CaptionOf(ControlId id) {
  return Text(ControlOf(id).caption);
}

}  // namespace

class TestPhrases : public QObject {
  Q_OBJECT

 private slots:
  // "トリモア" and what the row's sheets practise, with the count.
  void runTitles_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QString>("title");
    QTest::newRow("int-addsub") << "int-addsub" << 20 << "トリモア 整数のたし算とひき算 20問";
    QTest::newRow("frac-mixed") << "frac-mixed" << 5 << "トリモア 分数の混合計算 5問";
    QTest::newRow("dec-muldiv") << "dec-muldiv" << 10 << "トリモア 小数のかけ算とわり算 10問";
  }

  void runTitles() {
    QFETCH(QString, row);
    QFETCH(int, perSheet);
    QFETCH(QString, title);
    QCOMPARE(Text(RunTitle(*FindGeneratorRow(row.toStdString()), perSheet)), title);
  }

  // A queue list counts the pupils' sheets and the key's pages apart.
  void jobTitlesTellSheetsFromKeyPages_data() {
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("pages");
    QTest::addColumn<qint64>("sheets");
    QTest::addColumn<QString>("title");
    const QString run = QStringLiteral("トリモア 整数のたし算とひき算 20問");
    QTest::newRow("a run without a key")
        << qint64{3} << qint64{200} << qint64{200} << run + QStringLiteral(" 3/200");
    QTest::newRow("split not known")
        << qint64{3} << qint64{200} << qint64{0} << run + QStringLiteral(" 3/200");
    QTest::newRow("a sheet before the key")
        << qint64{3} << qint64{205} << qint64{200} << run + QStringLiteral(" 3/200");
    QTest::newRow("the last sheet")
        << qint64{200} << qint64{205} << qint64{200} << run + QStringLiteral(" 200/200");
    QTest::newRow("the key's first page")
        << qint64{201} << qint64{205} << qint64{200} << run + QStringLiteral(" 答え 1/5");
    QTest::newRow("the key's last page")
        << qint64{205} << qint64{205} << qint64{200} << run + QStringLiteral(" 答え 5/5");
    QTest::newRow("one sheet and its key page")
        << qint64{2} << qint64{2} << qint64{1} << run + QStringLiteral(" 答え 1/1");
    QTest::newRow("the most sheets") << qint64{100000} << qint64{100000} << qint64{100000}
                                     << run + QStringLiteral(" 100000/100000");
  }

  void jobTitlesTellSheetsFromKeyPages() {
    QFETCH(qint64, page);
    QFETCH(qint64, pages);
    QFETCH(qint64, sheets);
    QFETCH(QString, title);
    QCOMPARE(Text(JobTitle(RunTitle(*FindGeneratorRow("int-addsub"), 20), page, pages, sheets)),
             title);
  }

  void progress() {
    QCOMPARE(Text(ProgressText(3, 200)), QStringLiteral("3 / 200 枚"));
    QCOMPARE(Text(ProgressText(0, 1)), QStringLiteral("0 / 1 枚"));
  }

  // トリモア-YYYYMMDD-HHMM.pdf: the month, day, hour and minute in two
  // digits each.
  void pdfFileNames_data() {
    QTest::addColumn<QList<int>>("time");  // year, month, day, hour, minute
    QTest::addColumn<QString>("name");
    QTest::newRow("single digits") << QList<int>{2026, 1, 5, 9, 7} << "トリモア-20260105-0907.pdf";
    QTest::newRow("midnight") << QList<int>{2027, 3, 1, 0, 0} << "トリモア-20270301-0000.pdf";
    QTest::newRow("two digits") << QList<int>{2026, 12, 31, 23, 59} << "トリモア-20261231-2359.pdf";
    QTest::newRow("ten o'clock") << QList<int>{2030, 10, 10, 10, 10}
                                 << "トリモア-20301010-1010.pdf";
  }

  void pdfFileNames() {
    QFETCH(QList<int>, time);
    QFETCH(QString, name);
    QCOMPARE(Text(PdfFileName(time[0], time[1], time[2], time[3], time[4])), name);
  }

  // What the preview says: how many of the run's sheets it shows, the key's
  // pages after them, and what its buttons (named as they are captioned) do.
  void previewText_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("keyPages");
    QTest::addColumn<bool>("keyForAllSheets");
    QTest::addColumn<bool>("page");  // the page's buttons, or the window's
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("doesNotSay");
    const QString shownKeyPages = QStringLiteral("（表示しているプリントの分だけです）");
    QTest::newRow("one sheet") << 1 << 1 << 0 << false << false
                               << QStringList{"このプリントを印刷します"}
                               << QStringList{"答えの紙", "すべて", "はじめの"};
    QTest::newRow("the first 3 of 12")
        << 3 << 12 << 0 << false << false
        << QStringList{"全12枚", "はじめの3枚", "12枚すべてを印刷"} << QStringList{"答えの紙"};
    QTest::newRow("all 5 shown") << 5 << 5 << 0 << false << true
                                 << QStringList{"印刷する5枚", "5枚すべてを印刷"}
                                 << QStringList{"はじめの", "答えの紙"};
    QTest::newRow("key pages for every sheet")
        << 4 << 4 << 2 << true << false
        << QStringList{"あとの2枚は、答えの紙です。\n", "4枚すべてを印刷"}
        << QStringList{shownKeyPages};
    QTest::newRow("key pages for the shown sheets only")
        << 20 << 300 << 1 << false << true
        << QStringList{"あとの1枚は、答えの紙です" + shownKeyPages, "全300枚", "はじめの20枚"}
        << QStringList{"答えの紙です。"};
    QTest::newRow("one sheet and its key page")
        << 1 << 1 << 1 << true << false
        << QStringList{"あとの1枚は、答えの紙です。\n", "このプリントを印刷します"}
        << QStringList{shownKeyPages};
  }

  void previewText() {
    QFETCH(int, shown);
    QFETCH(int, sheets);
    QFETCH(int, keyPages);
    QFETCH(bool, keyForAllSheets);
    QFETCH(bool, page);
    QFETCH(QStringList, says);
    QFETCH(QStringList, doesNotSay);
    const QString text =
        Text(PreviewText(shown, sheets, keyPages, keyForAllSheets,
                         page ? PreviewButtons::PrintSavePdfClose : PreviewButtons::PrintClose));
    for (const QString& words : says) {
      QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
    }
    for (const QString& words : doesNotSay) {
      QVERIFY2(!text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
    }
    // The buttons by their captions; the PDF button only where there is one.
    const auto quoted = [](std::string_view caption) {
      return QStringLiteral("「") + Text(caption) + QStringLiteral("」");
    };
    QVERIFY(text.contains(quoted(phrase::kPrint)));
    QVERIFY(text.contains(quoted(phrase::kClose)));
    QCOMPARE(text.contains(quoted(phrase::kSavePdf)), page);
    // The key's pages come first, before what the sheets are.
    if (keyPages > 0) {
      QVERIFY(text.startsWith(QStringLiteral("プリントのあとの")));
    }
  }

  // Why nothing was printed, with the settings to change by the captions
  // the window shows and the values they have now.
  void emptySetMessages_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("integers") << "int-muldiv"
                              << QStringList{CaptionOf(ControlId::MaxInteger), "いまは 3）"};
    QTest::newRow("fractions") << "frac-addsub"
                               << QStringList{CaptionOf(ControlId::MaxDenominator), "いまは 12）",
                                              CaptionOf(ControlId::MaxWhole), "いまは 34）"};
    QTest::newRow("decimals") << "dec-mixed"
                              << QStringList{"「" + Text(phrase::kDecimalSettings) + "」"};
  }

  void emptySetMessages() {
    QFETCH(QString, row);
    QFETCH(QStringList, says);
    Settings settings;
    settings.maxInteger = 3;
    settings.maxDenominator = 12;
    settings.maxWhole = 34;
    const QString text = Text(EmptySetMessage(*FindGeneratorRow(row.toStdString()), settings));
    QVERIFY(text.startsWith(QStringLiteral("問題が1つも作れなかったので、印刷しませんでした。")));
    for (const QString& words : says) {
      QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
    }
  }

  void tooManySheetsSaysTheMost() {
    QVERIFY(Text(TooManySheetsMessage()).contains(QString::number(kMostSheets) + "枚まで"));
  }

  // A file's name is taken as it is, even where it looks like a slot.
  void namesInMessagesStayAsTheyAre() {
    const QString text = Text(PdfNotMadeInBrowserMessage("a%1b%2{fileName}.pdf"));
    QVERIFY2(text.startsWith(QStringLiteral("「a%1b%2{fileName}.pdf」に保存できませんでした。")),
             qPrintable(text));
  }

  // Every control but the printer's has a tip on both faces; only the
  // number of sheets reads differently (a job a sheet, or one document); a
  // limited field's tip begins with its limits.
  void controlTips() {
    for (const ControlText& control : kControls) {
      const QString window = Text(ControlTip(control.id, Face::Window));
      const QString page = Text(ControlTip(control.id, Face::Page));
      QVERIFY2(!window.isEmpty() && !page.isEmpty(), qPrintable(Text(control.caption)));
      QCOMPARE(window == page, control.id != ControlId::Sheets);
      if (control.field && FieldOf(*control.field).limits) {
        const FieldLimits limits = *FieldOf(*control.field).limits;
        QVERIFY(window.startsWith(QStringLiteral("%1~%2\n").arg(limits.low).arg(limits.high)));
      }
      // A choice's items are the command line's in number and order.
      if (control.kind == ControlKind::Choice) {
        QVERIFY(control.field.has_value());
        QCOMPARE(control.items.size(), FieldOf(*control.field).choices.size());
        for (std::size_t item = 0; item < control.items.size(); ++item) {
          // "小数第１位まで" for the command line's "1": the same digit, full width.
          const QString digit = Text(FieldOf(*control.field).choices[item]);
          const QChar fullWidth(static_cast<char16_t>(0xFF10 + digit.toInt()));
          QVERIFY2(Text(control.items[item]).contains(fullWidth),
                   qPrintable(Text(control.items[item])));
        }
      }
    }
  }
};

QTEST_GUILESS_MAIN(TestPhrases)
#include "tst_phrases.moc"
