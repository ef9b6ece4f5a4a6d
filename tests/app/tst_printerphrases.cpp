// What the window says about printers: every condition in a Japanese sentence
// that says what to do, with no English in it (the print server's words go to
// the message's details), and a stopped run's counts in one thought.

#include <QRegularExpression>
#include <QtTest>

#include "PressMessage.h"
#include "PrinterPhrases.h"

using namespace torimoa;

namespace {

constexpr const char* kPrinter = "Office-2F";

// The text without the printer's own name (whatever its owner called it) and
// the product names a teacher knows (PDF): what is left has no ASCII letter.
QString LettersOutsideNames(QString text) {
  text.remove(QString::fromLatin1(kPrinter));
  text.remove(QStringLiteral("PDF"));
  QString letters;
  for (const QChar c : text) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
      letters += c;
    }
  }
  return letters;
}

PrintOutcome Failed(TargetTrouble trouble, std::int64_t sent) {
  return {PrintResult::PrinterFailed, sent, kPrinter,
          "it is not accepting jobs (client-error-not-accepting-jobs) (paused by the admin)",
          trouble};
}

// A press of int-addsub with `sheets` sheets.
PressRequest Sheets(std::int32_t sheets) {
  PressRequest request;
  request.row = RowId::IntegerAddSub;
  request.settings.sheets = sheets;
  return request;
}

}  // namespace

class PrinterPhrasesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every condition the window reports, as the teacher reads it.
  void everyConditionIsJapanese_data() {
    QTest::addColumn<QString>("text");
    const QString name = QString::fromLatin1(kPrinter);
    for (const TargetTrouble trouble :
         {TargetTrouble::NoPrinter, TargetTrouble::NoPrintService, TargetTrouble::QueueRefusing,
          TargetTrouble::TooManyJobs, TargetTrouble::Other}) {
      const QByteArray tag = QByteArray::number(static_cast<int>(trouble));
      QTest::newRow("trouble " + tag) << PrinterTroubleSentence(trouble, name);
      QTest::newRow("trouble without a name " + tag) << PrinterTroubleSentence(trouble, {});
      QTest::newRow("advice " + tag) << PrinterTroubleAdvice(trouble);
      PrinterNews news;
      news.stateReasons = {"media-empty-error", "toner-low-report", "something-new-warning"};
      const auto message = PressMessage(Failed(trouble, 3), Sheets(20), false, news);
      QTest::newRow("message " + tag) << (message ? message->text : QStringLiteral("none"));
    }
    for (const PrinterReasonPhrase& reason : PrinterReasonTable()) {
      QTest::newRow(reason.keyword.data()) << QString::fromUtf16(reason.sentence);
    }
    QTest::newRow("stopped queue") << QueueStoppedSentence(4, name);
    QTest::newRow("computer's settings") << QString::fromUtf16(kComputerPrinterSettings);
  }

  void everyConditionIsJapanese() {
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    QVERIFY2(LettersOutsideNames(text).isEmpty(), qPrintable(text));
  }

  // Each reason the server reports, whatever its severity, finds its
  // sentence; the table's keywords are all different.
  void reasonsFindTheirSentence_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("says");
    QTest::newRow("paper out") << "media-empty-error" << QStringLiteral("用紙を補給");
    QTest::newRow("paper jam") << "media-jam-error" << QStringLiteral("つまった紙");
    QTest::newRow("toner low") << "toner-low-report" << QStringLiteral("トナー");
    QTest::newRow("toner low warning") << "toner-low-warning" << QStringLiteral("トナー");
    QTest::newRow("offline") << "offline-report" << QStringLiteral("電源");
    QTest::newRow("paused") << "paused" << QStringLiteral("トリモアの外");
    QTest::newRow("unknown") << "frobnicator-stuck-error" << QString();
    QTest::newRow("only an ending") << "-error" << QString();
  }

  void reasonsFindTheirSentence() {
    QFETCH(QString, reason);
    QFETCH(QString, says);
    const QString sentence = PrinterReasonSentence(reason.toStdString());
    if (says.isEmpty()) {
      QVERIFY2(sentence.isEmpty(), qPrintable(sentence));
    } else {
      QVERIFY2(sentence.contains(says), qPrintable(sentence));
    }
  }

  void reasonKeywordsAreDistinct() {
    QSet<QString> seen;
    for (const PrinterReasonPhrase& reason : PrinterReasonTable()) {
      const QString keyword = QString::fromLatin1(reason.keyword.data(), reason.keyword.size());
      QVERIFY2(!seen.contains(keyword), qPrintable(keyword));
      seen.insert(keyword);
    }
  }

  // The server's English goes to the details, whole; the sentence has none
  // of it, and tells a stopped printer apart from トリモア's own プリンタ設定.
  void theServersWordsGoToTheDetails() {
    PrinterNews news;
    news.stateReasons = {"paused", "something-new-warning"};
    const auto message =
        PressMessage(Failed(TargetTrouble::QueueRefusing, 0), Sheets(10), false, news);
    QVERIFY(message && message->warning);
    QVERIFY2(!message->text.contains(QStringLiteral("accepting")), qPrintable(message->text));
    QVERIFY2(message->text.contains(QStringLiteral("トリモアの外")), qPrintable(message->text));
    QVERIFY(message->details.contains(QStringLiteral("(paused by the admin)")));
    QVERIFY(message->details.contains(QStringLiteral("something-new-warning")));
    QVERIFY(message->details.contains(QStringLiteral("paused")));
  }

  // A stopped printer run in one thought: how many sheets print all the
  // same (the jobs the queue no longer held), how many never will.
  void stoppedRunSaysWhatPrintsAndWhatWasWithdrawn_data() {
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("withdrawn");
    QTest::addColumn<QString>("text");
    QTest::newRow("some printing") << 200 << 111 << 99
                                   << QStringLiteral(
                                          "印刷を中止しました。\n12枚は印刷済み（または印刷中）"
                                          "です。残りの188枚は取り消しました。");
    QTest::newRow("all withdrawn") << 200 << 40 << 40
                                   << QStringLiteral(
                                          "印刷を中止しました。\n200枚とも取り消したので、"
                                          "1枚も印刷されません。");
    QTest::newRow("nothing held any more") << 50 << 7 << 0
                                           << QStringLiteral(
                                                  "印刷を中止しました。\n7枚は印刷済み（または印刷"
                                                  "中）です。残りの43枚は取り消しました。");
  }

  void stoppedRunSaysWhatPrintsAndWhatWasWithdrawn() {
    QFETCH(int, sheets);
    QFETCH(int, sent);
    QFETCH(int, withdrawn);
    QFETCH(QString, text);
    PrinterNews news;
    news.withdrawal = JobWithdrawal{withdrawn, sent - withdrawn};
    const PrintOutcome outcome{PrintResult::Stopped, sent, kPrinter, {}, TargetTrouble::None};
    const auto message = PressMessage(outcome, Sheets(sheets), false, news);
    QVERIFY(message && !message->warning);
    QCOMPARE(message->text, text);
  }
};

QTEST_APPLESS_MAIN(PrinterPhrasesTest)
#include "tst_printerphrases.moc"
