// The glyph table: what FillGlyphTable stores where, as the sheets rely on it.

#include <QTest>
#include <set>

#include "GlyphPicture.h"
#include "GlyphTable.h"

using namespace torimoa;

// Table-driven tests of how FillGlyphTable lays out a GlyphTable. Each test builds and fills its
// own table, so none depends on another's order.
class GlyphTableTest : public QObject {
  Q_OBJECT

  static QString FileOf(const GlyphTable& table, int k) {
    // The index is cast because the entries are indexed by std::size_t. An empty slot gives an
    // empty QString rather than a crash, so a wrong layout fails as a comparison with a readable
    // message.
    const GlyphPicture* picture = table.entries[static_cast<std::size_t>(k)];
    return picture == nullptr ? QString()
                              : QString::fromUtf8(picture->file.data(),
                                                  static_cast<qsizetype>(picture->file.size()));
  }

 private slots:
  void fillSetsEveryEntryButTwentyTwo() {
    GlyphTable table;
    FillGlyphTable(table);
    for (int k = 0; k < glyph::kCount; ++k) {
      // Both sides are bools, so this says an entry is null exactly when k is glyph::kEmpty.
      QCOMPARE(table.entries[k] == nullptr, k == glyph::kEmpty);
      // Inside the range, GlyphEntry must return the very pointer stored in the array.
      QCOMPARE(GlyphEntry(table, k), table.entries[k]);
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
    FillGlyphTable(table);
    // For example, d = 3 expects "digit-3.svg" at entry 3.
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
    FillGlyphTable(table);
    // Circled maps a number to its entry index, and the rows pin that mapping at both ends and in
    // the middle.
    QCOMPARE(glyph::Circled(n), entry);
    // The number is padded to two digits with '0', so n = 1 expects "circled-01.svg" and n = 30
    // expects "circled-30.svg".
    QCOMPARE(FileOf(table, entry), QStringLiteral("circled-%1.svg").arg(n, 2, 10, QChar('0')));
  }

  void decimalPointEntriesShareOnePicture() {
    GlyphTable table;
    FillGlyphTable(table);
    QVERIFY(table.entries[glyph::kDecimalPointAlias] != nullptr);
    QCOMPARE(table.entries[glyph::kDecimalPointAlias], table.entries[glyph::kDecimalPoint]);
    // and no other two entries share a picture
    std::set<const GlyphPicture*> distinct;
    for (int k = 0; k < glyph::kCount; ++k) {
      if (k != glyph::kEmpty && k != glyph::kDecimalPointAlias) {
        // insert(...).second is false when the pointer is already in the set, and the message then
        // names the k that repeated it.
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
    FillGlyphTable(table);
    QCOMPARE(FileOf(table, k), file);
  }

  void fillingAgainStoresTheSameReferences() {
    GlyphTable table;
    FillGlyphTable(table);
    // The copy keeps the entry pointers of the first fill.
    const GlyphTable first = table;
    table.entries[glyph::kEmpty] = nullptr;
    FillGlyphTable(table);
    // Clearing the empty slot and filling again must give back the same picture addresses in every
    // entry.
    QVERIFY(table.entries == first.entries);
  }

  void nothingOutsideTheTable() {
    GlyphTable table;
    FillGlyphTable(table);
    // Both ends just outside the range and the empty slot all answer null, as does a file name
    // with no picture.
    QVERIFY(GlyphEntry(table, -1) == nullptr);
    QVERIFY(GlyphEntry(table, glyph::kCount) == nullptr);
    QVERIFY(GlyphEntry(table, glyph::kEmpty) == nullptr);
    QVERIFY(FindGlyphPicture("no-such-picture.svg") == nullptr);
  }

  // Every picture made from the SVG files is strokes in its frame: moves and
  // curves whose points all lie inside the frame, a pen for each ink, and
  // the size the sheet layouts expect.
  void everyPictureIsWholeStrokes() {
    const auto pictures = GlyphPictures();
    // The data rows of this class name 10 digit files, 11 sign and label files and 30 circled
    // files, 51 in all.
    QCOMPARE(pictures.size(), std::size_t{51});
    for (const GlyphPicture& picture : pictures) {
      const QByteArray name(picture.file.data(), static_cast<qsizetype>(picture.file.size()));
      QVERIFY2(picture.width > 0 && picture.height > 0, name);
      QVERIFY2(picture.frameWidth >= picture.width && picture.frameHeight >= picture.height, name);
      QVERIFY2(!picture.inks.empty(), name);
      for (const GlyphInk& ink : picture.inks) {
        QVERIFY2(ink.penWidth > 0, name);
        // An ink must start with MoveTo, so the pen has a start point before any curve.
        QVERIFY2(!ink.verbs.empty() && ink.verbs.front() == PathVerb::MoveTo, name);
        std::size_t points = 0;
        for (const PathVerb verb : ink.verbs) {
          // MoveTo takes one point and every other verb takes three. A MoveTo followed by two
          // curves therefore needs 1 + 3 + 3 = 7 points.
          points += verb == PathVerb::MoveTo ? 1 : 3;
        }
        QCOMPARE(points, ink.points.size());
        for (const PathPoint& p : ink.points) {
          // The bounds are inclusive, so a point on the frame's edge passes.
          QVERIFY2(p.x >= 0 && p.x <= picture.frameWidth && p.y >= 0 && p.y <= picture.frameHeight,
                   name);
        }
      }
    }
  }

  // The files are found by name, in the order the table is made in.
  void picturesAreFoundByFileName() {
    for (const GlyphPicture& picture : GlyphPictures()) {
      // The comparison is by address, so the lookup must hand back the element stored in
      // GlyphPictures() itself.
      QCOMPARE(FindGlyphPicture(picture.file), &picture);
    }
  }
};

// Creates a QCoreApplication with no GUI and runs every private slot.
QTEST_GUILESS_MAIN(GlyphTableTest)
#include "tst_glyphtable.moc"
