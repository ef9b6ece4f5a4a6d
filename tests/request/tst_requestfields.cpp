#include <QtTest>

#include "Settings.h"

using namespace torimoa;

class TestSettings : public QObject {
  Q_OBJECT

 private slots:
  void readSpinText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "1000" << false << 1000;
    QTest::newRow("negative") << "-7" << false << -7;
    QTest::newRow("explicit plus") << "+12" << false << 12;
    QTest::newRow("largest") << "2147483647" << false << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << false << (-2147483647 - 1);
    QTest::newRow("empty reads 0") << "" << false << 0;
    QTest::newRow("too large reads 0") << "2147483648" << false << 0;
    QTest::newRow("words read 0") << "abc" << false << 0;
    QTest::newRow("decimal reads 0") << "1.5" << false << 0;
    QTest::newRow("trailing text reads 0") << "12x" << false << 0;
    QTest::newRow("two signs read 0") << "+-3" << false << 0;
    QTest::newRow("limited below") << "5" << true << 10;
    QTest::newRow("limited above") << "150" << true << 99;
    QTest::newRow("limited inside") << "36" << true << 36;
    QTest::newRow("limited empty reads low") << "" << true << 10;
    QTest::newRow("limited words read low") << "x" << true << 10;
  }

  void readSpinText() {
    QFETCH(QString, text);
    QFETCH(bool, limited);
    QFETCH(int, expected);
    const std::string utf8 = text.toStdString();
    const auto limits = limited ? std::optional<SpinLimits>(kFractionLimits) : std::nullopt;
    QCOMPARE(ReadSpinText(utf8, limits), expected);
  }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
