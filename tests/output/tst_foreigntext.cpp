// Text from outside the program made safe: for a terminal every control,
// bidirectional and invisible format character becomes the escapes of its
// bytes; for a window controls become U+FFFD and format characters go.

#include <QtTest>

#include "ForeignText.h"

using namespace torimoa;

// Each input row is checked through both cleaners, and then every byte value is passed through
// both.
class TestForeignText : public QObject {
  Q_OBJECT

 private slots:
  // The columns are the input bytes, what EscapedForTerminal must give and what CleanedForWindow
  // must give.
  void terminalAndWindow_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("terminal");
    QTest::addColumn<QByteArray>("window");
    QTest::newRow("plain") << QByteArray("queue 1") << QByteArray("queue 1")
                           << QByteArray("queue 1");
    QTest::newRow("Japanese") << QByteArray("用紙切れ") << QByteArray("用紙切れ")
                              << QByteArray("用紙切れ");
    // For the terminal each control byte becomes the literal text \x and two hex digits. For the
    // window each becomes U+FFFD, written as the bytes EF BF BD.
    QTest::newRow("retitle and clear")
        << QByteArray("evil\x1b]0;PWNED\x07\x1b[2J") << QByteArray("evil\\x1b]0;PWNED\\x07\\x1b[2J")
        << QByteArray("evil\xef\xbf\xbd]0;PWNED\xef\xbf\xbd\xef\xbf\xbd[2J");
    QTest::newRow("C1 CSI as UTF-8") << QByteArray(
                                            "a\xc2\x9b"
                                            "2J")
                                     << QByteArray("a\\xc2\\x9b2J")
                                     << QByteArray(
                                            "a\xef\xbf\xbd"
                                            "2J");
    // A C1 byte standing alone, not valid UTF-8, is escaped for the terminal just like the
    // two-byte form and becomes one U+FFFD for the window.
    QTest::newRow("C1 CSI as a lone byte") << QByteArray(
                                                  "a\x9b"
                                                  "2J")
                                           << QByteArray("a\\x9b2J")
                                           << QByteArray(
                                                  "a\xef\xbf\xbd"
                                                  "2J");
    QTest::newRow("DEL") << QByteArray("a\x7f") << QByteArray("a\\x7f")
                         << QByteArray("a\xef\xbf\xbd");
    // Format characters are dropped outright in the window, not replaced, so the text around them
    // closes up.
    QTest::newRow("right-to-left override")
        << QByteArray("exe.\xe2\x80\xaegnp") << QByteArray("exe.\\xe2\\x80\\xaegnp")
        << QByteArray("exe.gnp");
    QTest::newRow("isolates") << QByteArray("\xe2\x81\xa6x\xe2\x81\xa9")
                              << QByteArray("\\xe2\\x81\\xa6x\\xe2\\x81\\xa9") << QByteArray("x");
    QTest::newRow("zero width space") << QByteArray(
                                             "a\xe2\x80\x8b"
                                             "b")
                                      << QByteArray("a\\xe2\\x80\\x8bb") << QByteArray("ab");
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbfq") << QByteArray("\\xef\\xbb\\xbfq") << QByteArray("q");
    QTest::newRow("tag character") << QByteArray("a\xf3\xa0\x80\x81")
                                   << QByteArray("a\\xf3\\xa0\\x80\\x81") << QByteArray("a");
    // The line separator is replaced in the window rather than dropped, just as controls are.
    QTest::newRow("line separator") << QByteArray(
                                           "a\xe2\x80\xa8"
                                           "b")
                                    << QByteArray("a\\xe2\\x80\\xa8b")
                                    << QByteArray(
                                           "a\xef\xbf\xbd"
                                           "b");
    // These three use the short escapes \n, \t and \r rather than \x.
    QTest::newRow("new line, tab, return") << QByteArray("a\nb\tc\r") << QByteArray("a\\nb\\tc\\r")
                                           << QByteArray(
                                                  "a\xef\xbf\xbd"
                                                  "b\xef\xbf\xbd"
                                                  "c\xef\xbf\xbd");
    // A backslash is doubled for the terminal, so escape text in the input cannot pass for one the
    // function wrote. The window keeps it as it is.
    QTest::newRow("backslash") << QByteArray("a\\x1b") << QByteArray("a\\\\x1b")
                               << QByteArray("a\\x1b");
    // For the terminal only the byte in 0x80 to 0x9F is escaped and the lead byte passes
    // unchanged. For the window each stray byte becomes its own U+FFFD.
    QTest::newRow("a character cut short") << QByteArray("\xe6\x97") << QByteArray("\xe6\\x97")
                                           << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
    // Not format characters: kept.
    QTest::newRow("ideographic space and fullwidth")
        << QByteArray("\xe3\x80\x80ＡＢ") << QByteArray("\xe3\x80\x80ＡＢ")
        << QByteArray("\xe3\x80\x80ＡＢ");
  }

  void terminalAndWindow() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, terminal);
    QFETCH(QByteArray, window);
    QCOMPARE(QByteArray::fromStdString(EscapedForTerminal(text.toStdString())), terminal);
    QCOMPARE(QByteArray::fromStdString(CleanedForWindow(text.toStdString())), window);
  }

  // Whatever comes in, nothing that steers a terminal goes out: every byte
  // below 0x20, DEL and 0x80 to 0x9F in any position, and every character
  // of the sets above, escaped.
  void noByteOfAControlSurvives() {
    // Each byte value is followed by 'x', so every byte lands in its own position, including the
    // start of a broken sequence.
    std::string every;
    for (int byte = 0; byte < 256; ++byte) {
      every += static_cast<char>(byte);
      every += "x";
    }
    const std::string out = EscapedForTerminal(every);
    for (const char c : out) {
      const auto byte = static_cast<unsigned char>(c);
      // The hex value of the offending byte is shown on failure.
      QVERIFY2(byte >= 0x20 && byte != 0x7f && !(byte >= 0x80 && byte < 0xa0),
               qPrintable(QString::number(byte, 16)));
    }
    const std::string window = CleanedForWindow(every);
    // A round trip through QString would change any invalid UTF-8, so equality shows the output is
    // valid.
    QVERIFY(QString::fromStdString(window).toStdString() == window);  // valid UTF-8
    for (const char c : window) {
      const auto byte = static_cast<unsigned char>(c);
      // Bytes 0x80 to 0x9F are not checked here because they appear as continuation bytes in valid
      // UTF-8.
      QVERIFY(byte >= 0x20 && byte != 0x7f);
    }
  }
};

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestForeignText)
#include "tst_foreigntext.moc"
