// How a number field of the window reads what is typed into it: exactly a
// whole number in 32 bits, an optional sign and ASCII digits; anything else
// reads as the lower limit (0 without limits), and a limited field brings a
// number within its limits.

#include <QtTest>

#include "RequestFields.h"

using namespace torimoa;

class TestRequestFields : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the typed text, whether the field is limited, and the number the field must
  // read; the unlimited rows walk the 32-bit edges, where one past either end already reads 0,
  // like any text that is not a sign and digits alone.
  void readFieldText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("limited");  // kFractionLimits, 10 to 99
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "1000" << false << 1000;
    QTest::newRow("negative") << "-7" << false << -7;
    QTest::newRow("explicit plus") << "+12" << false << 12;
    QTest::newRow("negative zero") << "-0" << false << 0;
    QTest::newRow("leading zeros") << "007" << false << 7;
    QTest::newRow("largest") << "2147483647" << false << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so
    // -2147483648 would be the negation of a wider type.
    QTest::newRow("smallest") << "-2147483648" << false << (-2147483647 - 1);
    QTest::newRow("empty reads 0") << "" << false << 0;
    QTest::newRow("a sign alone reads 0") << "+" << false << 0;
    QTest::newRow("too large reads 0") << "2147483648" << false << 0;
    QTest::newRow("too small reads 0") << "-2147483649" << false << 0;
    QTest::newRow("words read 0") << "abc" << false << 0;
    QTest::newRow("decimal reads 0") << "1.5" << false << 0;
    QTest::newRow("trailing text reads 0") << "12x" << false << 0;
    QTest::newRow("a space before reads 0") << " 12" << false << 0;
    QTest::newRow("a space after reads 0") << "12 " << false << 0;
    QTest::newRow("hexadecimal reads 0") << "0x10" << false << 0;
    QTest::newRow("two signs read 0") << "+-3" << false << 0;
    QTest::newRow("minus then plus reads 0") << "-+3" << false << 0;
    QTest::newRow("full-width digits read 0") << QStringLiteral("１２") << false << 0;
    // A limited field clamps a readable number into 10 to 99, so 5 reads 10 and 150 reads 99, but
    // unreadable text reads the low limit directly: 2147483647 clamps to 99 while 2147483648, one
    // too large, reads 10.
    QTest::newRow("limited below") << "5" << true << 10;
    QTest::newRow("limited above") << "150" << true << 99;
    QTest::newRow("limited at the limits") << "10" << true << 10;
    QTest::newRow("limited inside") << "36" << true << 36;
    QTest::newRow("limited negative") << "-50" << true << 10;
    QTest::newRow("limited largest") << "2147483647" << true << 99;
    QTest::newRow("limited empty reads low") << "" << true << 10;
    QTest::newRow("limited words read low") << "x" << true << 10;
    QTest::newRow("limited, too large reads low") << "2147483648" << true << 10;
  }

  void readFieldText() {
    QFETCH(QString, text);
    QFETCH(bool, limited);
    QFETCH(int, expected);
    // The field is read from UTF-8 bytes, so the full-width row arrives as multi-byte sequences
    // rather than ASCII digits and must read 0.
    const std::string utf8 = text.toStdString();
    // Without limits the field gets nullopt, which is what makes bad text read 0 instead of 10.
    const auto limits = limited ? std::optional<FieldLimits>(kFractionLimits) : std::nullopt;
    QCOMPARE(ReadFieldText(utf8, limits), expected);
  }
};

QTEST_GUILESS_MAIN(TestRequestFields)
#include "tst_requestfields.moc"
