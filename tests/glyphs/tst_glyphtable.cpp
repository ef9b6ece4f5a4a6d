// The glyph table: what FillGlyphTable stores where, as the sheets rely on it.

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <set>

#include "GlyphPicture.h"
#include "GlyphTable.h"

using namespace torimoa;

class GlyphTableTest : public QObject {
  Q_OBJECT

  // The pictures, parsed once for all the test functions.
  std::unique_ptr<GlyphHolder> holder_;

  static QString FileOf(const GlyphTable& table, int k) {
    const GlyphPicture* picture = table.entries[static_cast<std::size_t>(k)];
    return picture == nullptr ? QString() : picture->fileName().section('/', -1);
  }

 private slots:
  void initTestCase() { holder_ = std::make_unique<GlyphHolder>(); }

  void fillSetsEveryEntryButTwentyTwo() {
    GlyphTable table;
    FillGlyphTable(table, *holder_);
    for (int k = 0; k < glyph::kCount; ++k) {
      QCOMPARE(table.entries[k] == nullptr, k == glyph::Empty);
      QCOMPARE(table.entries[k], holder_->pictureFor(k));
    }
  }

  void digitDIsEntryD_data() {
    QTest::addColumn<int>("d");
    for (int d = 0; d <= 9; ++d) {
      QTest::addRow("%d", d) << d;
    }
  }
  void digitDIsEntryD() {
    QFETCH(int, d);
    GlyphTable table;
    FillGlyphTable(table, *holder_);
    QCOMPARE(FileOf(table, d), QStringLiteral("digit-%1.svg").arg(d));
  }

  void circledNIsEntryTwentyTwoPlusN_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("entry");
    QTest::newRow("first") << 1 << 23;
    QTest::newRow("tenth") << 10 << 32;
    QTest::newRow("last") << 30 << 52;
  }
  void circledNIsEntryTwentyTwoPlusN() {
    QFETCH(int, n);
    QFETCH(int, entry);
    GlyphTable table;
    FillGlyphTable(table, *holder_);
    QCOMPARE(glyph::Circled(n), entry);
    QCOMPARE(FileOf(table, entry), QStringLiteral("circled-%1.svg").arg(n, 2, 10, QChar('0')));
  }

  void decimalPointEntriesShareOnePicture() {
    GlyphTable table;
    FillGlyphTable(table, *holder_);
    QVERIFY(table.entries[glyph::DecimalPointAlias] != nullptr);
    QCOMPARE(table.entries[glyph::DecimalPointAlias], table.entries[glyph::DecimalPoint]);
    // and no other two entries share a picture
    std::set<const GlyphPicture*> distinct;
    for (int k = 0; k < glyph::kCount; ++k) {
      if (k != glyph::Empty && k != glyph::DecimalPointAlias) {
        QVERIFY2(distinct.insert(table.entries[k]).second, qPrintable(QString::number(k)));
      }
    }
  }

  void signsAndLabelsSitAtTheirEntries_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("file");
    QTest::newRow("plus") << 11 << "plus.svg";
    QTest::newRow("minus") << 12 << "minus.svg";
    QTest::newRow("multiplication") << 13 << "times.svg";
    QTest::newRow("division") << 14 << "divide.svg";
    QTest::newRow("equals") << 15 << "equals.svg";
    QTest::newRow("opening parenthesis") << 16 << "parenthesis-open.svg";
    QTest::newRow("closing parenthesis") << 17 << "parenthesis-close.svg";
    QTest::newRow("name label") << 18 << "name-label.svg";
    QTest::newRow("decimal point") << 19 << "decimal-point.svg";
    QTest::newRow("coffee cup") << 20 << "coffee-cup.svg";
    QTest::newRow("answer box") << 21 << "answer-box.svg";
  }
  void signsAndLabelsSitAtTheirEntries() {
    QFETCH(int, k);
    QFETCH(QString, file);
    GlyphTable table;
    FillGlyphTable(table, *holder_);
    QCOMPARE(FileOf(table, k), file);
  }

  void fillingAgainStoresTheSameReferences() {
    GlyphTable table;
    FillGlyphTable(table, *holder_);
    const GlyphTable first = table;
    table.entries[glyph::Empty] = nullptr;
    FillGlyphTable(table, *holder_);
    QVERIFY(table.entries == first.entries);
  }

  void holderHasNothingOutsideTheTable() {
    QVERIFY(holder_->pictureFor(-1) == nullptr);
    QVERIFY(holder_->pictureFor(glyph::kCount) == nullptr);
    QVERIFY(holder_->pictureFor(glyph::Empty) == nullptr);
  }

  // A picture that cannot be read gives no ink and draws nothing, and says so.
  void unreadablePictureDrawsNothing() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read|no size"));
    const GlyphPicture missing(QStringLiteral(":/glyphs/no-such-picture.svg"));
    QVERIFY(!missing.ok());
    QImage page(20, 20, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    const QImage before = page;
    QPainter painter(&page);
    missing.draw(painter, QRectF(0, 0, 20, 20));
    painter.end();
    QCOMPARE(page, before);
  }
};

QTEST_GUILESS_MAIN(GlyphTableTest)
#include "tst_glyphtable.moc"
