// The teacher's guide (docs/guide.html.in, as the build fills it in) against
// the window's own words: every setting, choice and button it explains is
// named as the window names it, so a caption changed in the engine's phrases
// cannot leave the guide telling of one the window no longer shows.

#include <QtTest>

#include <QFile>
#include <QRegularExpression>

#include <string_view>

#include "GeneratorRows.h"
#include "Phrases.h"

using namespace torimoa;

namespace {

QString Name(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class TestGuide : public QObject {
  Q_OBJECT

  QString page_;  // the guide as the build wrote it
  QString text_;  // what a reader sees of it: the page without its tags

 private slots:
  void initTestCase() {
    QFile file(QStringLiteral(TORIMOA_GUIDE));
    QVERIFY2(file.open(QIODevice::ReadOnly), TORIMOA_GUIDE);
    page_ = QString::fromUtf8(file.readAll());
    text_ = page_;
    text_.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  }

  // Every setting of the window, by its caption (which the window spaces
  // out), and every item of its choices.
  void namesEverySetting_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    for (const ControlText& control : kControls) {
      QStringList items;
      for (const std::string_view item : control.items) {
        items << Name(item);
      }
      const QString caption = Name(control.caption).remove(' ');
      QTest::addRow("%s", qPrintable(caption)) << caption << items;
    }
  }

  void namesEverySetting() {
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QVERIFY2(text_.contains(caption), qPrintable(caption));
    for (const QString& item : items) {
      QVERIFY2(text_.contains(item), qPrintable(item));
    }
  }

  // The window's buttons and headings, and the kinds and rows of its board.
  void namesTheButtonsAndTheBoard_data() {
    QTest::addColumn<QString>("words");
    for (const std::string_view words :
         {phrase::kSameSetAgain, phrase::kCopyLink, phrase::kResetSettings,
          phrase::kIntegerSettings, phrase::kFractionSettings, phrase::kDecimalSettings,
          phrase::kPrint, phrase::kClose, phrase::kCancel, phrase::kSavePdf, phrase::kLinkPress}) {
      QTest::addRow("%s", std::string(words).c_str()) << Name(words);
    }
    for (const NumberKind kind : kNumberKinds) {
      QTest::addRow("%s", std::string(KindPhrase(kind)).c_str()) << Name(KindPhrase(kind));
    }
    const std::string_view mixed = RowTileName(OperationGroup::Mixed);
    QTest::addRow("%s", std::string(mixed).c_str()) << Name(mixed);
  }

  void namesTheButtonsAndTheBoard() {
    QFETCH(QString, words);
    QVERIFY2(text_.contains(words), qPrintable(words));
  }

  // Every count a button offers is named among the count buttons.
  void namesEveryCount() {
    for (const GeneratorRow& row : kGeneratorRows) {
      for (const int count : row.counts) {
        QVERIFY2(text_.contains(QRegularExpression(
                     QStringLiteral("(^|[^0-9])%1・|・%1([^0-9]|$)").arg(count))),
                 qPrintable(QString::number(count)));
      }
    }
  }

  // The build filled in the browser page's address, as a link, and left no
  // mark of the template.
  void linksTheBrowserPage() {
    QVERIFY2(page_.contains(QStringLiteral("<a href=\"" TORIMOA_PAGE_ADDRESS "\">")),
             TORIMOA_PAGE_ADDRESS);
    QVERIFY(!page_.contains(QRegularExpression(QStringLiteral("@[A-Z_]+@"))));
  }
};

QTEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"
