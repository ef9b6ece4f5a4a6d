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
    // With the answer key the pages are counted as the preview counts them.
    QCOMPARE(Text(ProgressText(17, 30, 5)),
             QStringLiteral("17 / 35 枚（プリント30枚と答えの紙5枚）"));
    QCOMPARE(Text(ProgressText(3, 200, 0)), QStringLiteral("3 / 200 枚"));
    QCOMPARE(Text(PrintedText(30, 5)), QStringLiteral("プリント30枚と答えの紙5枚を印刷しました。"));
    QCOMPARE(Text(PrintedText(1, 0)), QStringLiteral("プリント1枚を印刷しました。"));
    QCOMPARE(Text(NoSheetsMessage(0)),
             QStringLiteral("作成枚数が0なので、何も印刷しませんでした。\n"
                            "作成枚数を1以上にしてから、もう一度押してください。"));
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

  // A set too small for its sheets: how many problems fit, the count of a
  // sheet, the setting to raise with its value now, and the two answers by
  // their captions.
  void weakSetMessages_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("integers") << "int-muldiv"
                              << QStringList{"2つしか", "1枚20問", "「最 大 整 数」（いまは 5）"};
    QTest::newRow("fractions") << "frac-muldiv"
                               << QStringList{"2つしか", "1枚20問", "「分数最大分母」（いまは 10）",
                                              "「分数最大整数」（いまは 12）"};
    QTest::newRow("decimals") << "dec-addsub" << QStringList{"2つしか", "「小数設定」"};
  }

  void weakSetMessages() {
    QFETCH(QString, row);
    QFETCH(QStringList, says);
    Settings settings;
    settings.perSheet = 20;
    settings.maxInteger = 5;
    settings.maxDenominator = 10;
    settings.maxWhole = 12;
    const QString text = Text(WeakSetMessage(*FindGeneratorRow(row.toStdString()), settings, 2));
    for (const QString& words :
         says + QStringList{QStringLiteral("「") + Text(phrase::kPrintAnyway) + "」",
                            QStringLiteral("「") + Text(phrase::kGoBack) + "」"}) {
      QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
    }
  }

  // What the preview says: how many of the run's sheets and key pages it
  // shows, the run's sheets and key pages in the words the progress uses,
  // and what its buttons (named as they are captioned) do.
  void previewText_data() {
    QTest::addColumn<QList<int>>("pages");  // shown, shown key pages, sheets, key pages
    QTest::addColumn<bool>("page");         // the page's buttons, or the window's
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("doesNotSay");
    QTest::newRow("one sheet") << QList<int>{1, 0, 1, 0} << false
                               << QStringList{"このプリントを印刷します"}
                               << QStringList{"答えの紙", "すべて", "はじめの"};
    QTest::newRow("the first 3 of 12")
        << QList<int>{3, 0, 12, 0} << false
        << QStringList{"全部でプリント12枚を印刷", "はじめのプリント3枚を表示",
                       "プリント12枚をすべて印刷"}
        << QStringList{"答えの紙"};
    QTest::newRow("all 5 shown") << QList<int>{5, 0, 5, 0} << true
                                 << QStringList{"印刷するプリント5枚です",
                                                "プリント5枚をすべて印刷"}
                                 << QStringList{"はじめの", "答えの紙"};
    QTest::newRow("key pages for every sheet")
        << QList<int>{4, 2, 4, 2} << false
        << QStringList{"印刷するプリント4枚と答えの紙2枚です",
                       "プリント4枚と答えの紙2枚をすべて印刷"}
        << QStringList{"はじめの"};
    QTest::newRow("30 sheets, the first 20 and their key pages")
        << QList<int>{20, 4, 30, 5} << true
        << QStringList{"全部でプリント30枚と答えの紙5枚を印刷",
                       "はじめのプリント20枚と、その答えの紙4枚を表示"}
        << QStringList{"プリント20枚をすべて"};
    QTest::newRow("one sheet and its key page")
        << QList<int>{1, 1, 1, 1} << false << QStringList{"印刷するプリント1枚と答えの紙1枚です"}
        << QStringList{"はじめの"};
  }

  void previewText() {
    QFETCH(QList<int>, pages);
    QFETCH(bool, page);
    QFETCH(QStringList, says);
    QFETCH(QStringList, doesNotSay);
    const QString text =
        Text(PreviewText(pages[0], pages[1], pages[2], pages[3],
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
    // The run's pages as the progress and the note after the run count them
    // (a single sheet is "このプリント").
    if (pages[2] > 1 || pages[3] > 0) {
      QVERIFY2(text.contains(Text(RunPagesText(pages[2], pages[3]))), qPrintable(text));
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
