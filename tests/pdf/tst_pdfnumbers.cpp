// Numbers in PDF content: reals without exponents and with at most five
// decimals, integers of every width, and lines built on the stack that hold
// even the widest values whole.

#include <QtTest>

#include <cstdint>
#include <limits>

#include "PdfNumbers.h"

using namespace torimoa;

namespace {

// Writes into a stack buffer of kRealChars and takes the length from the end pointer that
// WriteReal returns, not from a terminator, so the text is exactly what was written.
QByteArray Real(double v) {
  std::array<char, pdf::kRealChars> text{};
  char* const end = pdf::WriteReal(text.data(), v);
  return {text.data(), static_cast<qsizetype>(end - text.data())};
}

// Neither value can be written as a PDF real, so the rows that use them expect "0".
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

class PdfNumbersTest : public QObject {
  Q_OBJECT

 private slots:
  // Traced cases: 72/600 is 0.12, with the trailing zeros dropped. 2/3 rounds at the fifth decimal
  // to 0.66667. 7.999996 rounds to 8.00000 and loses its point and zeros. -0.000004 rounds to zero
  // and loses its sign. Magnitudes of 1e12 and more, NaN and infinities all come out as "0".
  void realsAsPdfWantsThem_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("whole") << 4958.0 << QByteArray("4958");
    QTest::newRow("negative whole") << -842.0 << QByteArray("-842");
    QTest::newRow("half") << 0.5 << QByteArray("0.5");
    QTest::newRow("negative half") << -0.5 << QByteArray("-0.5");
    QTest::newRow("points per pixel at 600 dpi") << 72.0 / 600 << QByteArray("0.12");
    QTest::newRow("five decimals, rounded") << 1.0 / 3 << QByteArray("0.33333");
    QTest::newRow("rounded up") << 2.0 / 3 << QByteArray("0.66667");
    QTest::newRow("inner zeros kept") << 3.00507 << QByteArray("3.00507");
    QTest::newRow("smallest step") << 0.00001 << QByteArray("0.00001");
    QTest::newRow("smallest negative step") << -0.00001 << QByteArray("-0.00001");
    QTest::newRow("below the last decimal") << 0.000004 << QByteArray("0");
    QTest::newRow("no negative zero") << -0.000004 << QByteArray("0");
    QTest::newRow("rounds to whole") << 7.999996 << QByteArray("8");
    // Twelve nines and one decimal: the widest whole part still written, just below the 1e12
    // limit.
    QTest::newRow("largest written") << 999999999999.5 << QByteArray("999999999999.5");
    QTest::newRow("too large") << 1e12 << QByteArray("0");
    QTest::newRow("too small") << -1e12 << QByteArray("0");
    QTest::newRow("no exponent for tiny") << 1e-300 << QByteArray("0");
    QTest::newRow("not a number") << kNaN << QByteArray("0");
    QTest::newRow("infinite") << -kInfinity << QByteArray("0");
  }

  // Compares the whole text, so any extra sign, zero or exponent fails the row.
  void realsAsPdfWantsThem() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(Real(value), text);
  }

  // The widest reals fit the room a real is given, and read back as the value
  // to within the last decimal.
  void widestRealsFitTheirRoom_data() {
    QTest::addColumn<double>("value");
    // nextafter toward zero gives the largest double whose magnitude is below 1e12, the widest
    // whole part a real can have.
    QTest::newRow("just under the limit") << std::nextafter(1e12, 0.0);
    QTest::newRow("just over minus the limit") << std::nextafter(-1e12, 0.0);
    QTest::newRow("twelve digits and five decimals") << -999999999999.00001;
    QTest::newRow("eleven nines and decimals") << -99999999999.99999;
  }

  void widestRealsFitTheirRoom() {
    QFETCH(double, value);
    const QByteArray text = Real(value);
    // The text must fit kRealChars, the room Real gives a real.
    QVERIFY2(static_cast<std::size_t>(text.size()) <= pdf::kRealChars, text.constData());
    bool number = false;
    const double back = text.toDouble(&number);
    QVERIFY2(number, text.constData());
    // The tolerance is one step of the fifth decimal, plus a relative term for the spacing of
    // doubles at twelve-digit sizes.
    QVERIFY2(std::fabs(back - value) <= 0.00001 + std::fabs(value) * 1e-15, text.constData());
  }

  void linesOfMixedPieces() {
    std::string out = "x";
    // Appends after the existing "x". Strings, chars, ints and doubles go in as given, and doubles
    // use the real format, so -3.0 becomes "-3".
    pdf::AppendLine(out, "q ", 0.25, " 0 0 ", -3.0, ' ', 12, ' ', std::int64_t{-7}, " cm\n");
    QCOMPARE(QByteArray::fromStdString(out), QByteArray("xq 0.25 0 0 -3 12 -7 cm\n"));
  }

  // Integers at the ends of their types: a buffer one character short would
  // cut them.
  void widestIntegersWhole() {
    std::string out;
    // Each value is its type's widest text: a sign with all digits, or all digits of the unsigned
    // maximum.
    pdf::AppendLine(out, std::numeric_limits<int>::min(), ' ',
                    std::numeric_limits<std::int64_t>::min(), ' ',
                    std::numeric_limits<std::uint64_t>::max(), ' ', std::int16_t{-32768});
    QCOMPARE(QByteArray::fromStdString(out),
             QByteArray("-2147483648 -9223372036854775808 18446744073709551615 -32768"));
    // 11 is ten digits plus a sign. int64 needs nineteen digits plus a sign, and uint64 needs
    // twenty digits. A char array counts its characters less the terminator.
    static_assert(pdf::MostChars<int>() == 11);
    static_assert(pdf::MostChars<std::int64_t>() == 20);
    static_assert(pdf::MostChars<std::uint64_t>() == 20);
    static_assert(pdf::MostChars<char[4]>() == 3);  // " cm"
  }

  // Each operand is written as a real, then a space, then the operator and a newline.
  void operatorLines_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("one operand") << 1 << QByteArray("12 w\n");
    QTest::newRow("two operands") << 2 << QByteArray("12 -0.5 m\n");
    QTest::newRow("six widest operands")
        << 6
        << QByteArray(
               "-9999999999.99999 -9999999999.99999 -9999999999.99999 -9999999999.99999 "
               "-9999999999.99999 -9999999999.99999 c\n");
  }

  void operatorLines() {
    QFETCH(int, count);
    QFETCH(QByteArray, line);
    std::string out;
    // Ten nines and five decimals with a sign: 17 characters. Six of them are the widest line the
    // rows build.
    constexpr double kWide = -9999999999.99999;
    // The count picks an initializer list of that length, since each row's list is written out in
    // code.
    switch (count) {
      case 1:
        pdf::AppendNumbers(out, {12.0}, "w");
        break;
      case 2:
        pdf::AppendNumbers(out, {12.0, -0.5}, "m");
        break;
      default:
        pdf::AppendNumbers(out, {kWide, kWide, kWide, kWide, kWide, kWide}, "c");
        break;
    }
    QCOMPARE(QByteArray::fromStdString(out), line);
  }

  void references() {
    // An object number followed by generation 0 and R. The largest int is written whole.
    QCOMPARE(pdf::Ref(1), std::string("1 0 R"));
    QCOMPARE(pdf::Ref(2147483647), std::string("2147483647 0 R"));
  }
};

// Runs without an application object, since only text is built.
QTEST_APPLESS_MAIN(PdfNumbersTest)
#include "tst_pdfnumbers.moc"
