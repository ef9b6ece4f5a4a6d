// The description the browser page builds its board from, read by Qt's own
// JSON reader: it parses, and it says what the engine's tables say, row for
// row, control for control and field for field, with the window's defaults
// and the limits of a run; the operation tiles' signs are SVG documents that
// draw the signs the sheets draw.

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "EngineDescription.h"
#include "FilledGlyphs.h"
#include "GlyphIndex.h"
#include "GlyphPainting.h"
#include "InkMeasure.h"
#include "Phrases.h"
#include "PressRequest.h"

using namespace torimoa;

namespace {

// Passes the explicit length, so the view need not end in a null.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Parses the engine's JSON with Qt's reader. On a parse error or a non-object top level it warns
// and returns an empty object, which parsesAsAnObject catches through isEmpty. The other slots
// then see every key missing.
QJsonObject Description() {
  const std::string json = EngineDescriptionJson();
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    qWarning("not a JSON object: %s at %d", qPrintable(error.errorString()), error.offset);
    return {};
  }
  return document.object();
}

// Absent limits map to Undefined, which is what QJsonObject::value returns for a missing key. A
// field without limits is therefore expected to have no "limits" key at all, not a null.
QJsonValue Limits(const std::optional<FieldLimits>& limits) {
  if (!limits) {
    return QJsonValue(QJsonValue::Undefined);
  }
  return QJsonObject{{"low", limits->low}, {"high", limits->high}};
}

// How far two pictures put their ink in the same places: the pixels inked
// in both over those inked in either.
double Overlap(const QImage& a, const QImage& b) {
  // Walks a's size and assumes b has the same size. For example, 80 pixels inked in both and 100
  // in either give 0.8. With no ink anywhere the result is 0.
  int both = 0;
  int either = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const bool inA = test::IsInk(a, x, y);
      const bool inB = test::IsInk(b, x, y);
      both += inA && inB ? 1 : 0;
      either += inA || inB ? 1 : 0;
    }
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

// ARGB32 filled white, so any ink comes only from what is painted on it afterwards.
QImage White(const QSize& size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

// description_ is parsed once, when the test object is built, and every slot reads that same
// object.
class TestDescription : public QObject {
  Q_OBJECT

  QJsonObject description_ = Description();

 private slots:
  // Besides parsing, checks the program name and the two sheet limits of a run.
  void parsesAsAnObject() {
    QVERIFY(!description_.isEmpty());
    QCOMPARE(description_.value("program").toString(), Text(phrase::kProgramName));
    QCOMPARE(description_.value("mostSheets").toInteger(), kMostSheets);
    QCOMPARE(description_.value("mostPreviewSheets").toInteger(), kMostPreviewSheets);
  }

  // Rows must match kGeneratorRows in order and number. Each count button is checked against the
  // names and tips built for that row and that count.
  void everyRowWithItsCounts() {
    const QJsonArray rows = description_.value("rows").toArray();
    QCOMPARE(rows.size(), qsizetype(kGeneratorRows.size()));
    for (std::size_t i = 0; i < kGeneratorRows.size(); ++i) {
      const GeneratorRow& row = kGeneratorRows[i];
      const QJsonObject described = rows[qsizetype(i)].toObject();
      QCOMPARE(described.value("name").toString(), Text(row.name));
      QCOMPARE(described.value("kind").toString(), Text(KindName(row.kind)));
      QCOMPARE(described.value("group").toString(), Text(GroupName(row.group)));
      QCOMPARE(described.value("tile").toString(), Text(RowTileName(row.group)));
      QCOMPARE(described.value("tileTip").toString(), Text(RowTileTip(row)));
      const QJsonArray counts = described.value("counts").toArray();
      QCOMPARE(counts.size(), qsizetype(row.counts.size()));
      for (std::size_t c = 0; c < row.counts.size(); ++c) {
        const QJsonObject button = counts[qsizetype(c)].toObject();
        QCOMPARE(button.value("count").toInt(), row.counts[c]);
        QCOMPARE(button.value("name").toString(), Text(CountButtonName(row, row.counts[c])));
        QCOMPARE(button.value("tip").toString(), Text(CountButtonTip(row, row.counts[c])));
      }
    }
    // The kinds list follows kNumberKinds in order, with each kind's name and caption.
    const QJsonArray kinds = description_.value("kinds").toArray();
    QCOMPARE(kinds.size(), qsizetype(kNumberKinds.size()));
    for (std::size_t i = 0; i < kNumberKinds.size(); ++i) {
      QCOMPARE(kinds[qsizetype(i)].toObject().value("name").toString(),
               Text(KindName(kNumberKinds[i])));
      QCOMPARE(kinds[qsizetype(i)].toObject().value("caption").toString(),
               Text(KindPhrase(kNumberKinds[i])));
    }
  }

  // The window's controls in its order, less the printer's button: the
  // field each sets, its caption and the page's tip, the window's default
  // (Settings{}; the preview starts unticked), the field's limits and a
  // choice's items.
  void everyControlWithItsDefaultAndLimits() {
    // Field controls expect the Settings{} value of their field. previewFirst has no field in
    // Settings, so its default is written out as false.
    const Settings defaults;
    const std::map<QString, QJsonValue> expectedDefaults{
        {"sheets", defaults.sheets},
        {"maxInteger", defaults.maxInteger},
        {"addSubDigits", defaults.addSubDigits},
        {"maxDenominator", defaults.maxDenominator},
        {"maxWhole", defaults.maxWhole},
        {"previewFirst", false},
        {"answers", defaults.answers},
        {"answerKey", defaults.answerKey},
        {"addSubPlaces", defaults.addSubPlaces},
        {"mulDivPlaces", defaults.mulDivPlaces},
    };
    // at walks the described controls while kControls is walked with buttons skipped. The final
    // check that at equals the size rules out extra described controls.
    const QJsonArray controls = description_.value("controls").toArray();
    qsizetype at = 0;
    for (const ControlText& control : kControls) {
      if (control.kind == ControlKind::Button) {
        continue;
      }
      QVERIFY(at < controls.size());
      const QJsonObject described = controls[at++].toObject();
      const QString id = described.value("id").toString();
      // A control with no field may only be the preview's, which the page names previewFirst.
      if (control.field) {
        QCOMPARE(id, Text(FieldOf(*control.field).key));
      } else {
        QCOMPARE(control.id, ControlId::PreviewFirst);
        QCOMPARE(id, QStringLiteral("previewFirst"));
      }
      // Any kind other than Number or Check is expected to be described as "choice".
      const char* kind = control.kind == ControlKind::Number  ? "number"
                         : control.kind == ControlKind::Check ? "check"
                                                              : "choice";
      QCOMPARE(described.value("kind").toString(), QString::fromLatin1(kind));
      QCOMPARE(described.value("caption").toString(), Text(control.caption));
      // The tip compared is the page face's, not the window's.
      QCOMPARE(described.value("tip").toString(), Text(ControlTip(control.id, Face::Page)));
      QVERIFY2(expectedDefaults.contains(id), qPrintable(id));
      QCOMPARE(described.value("default"), expectedDefaults.at(id));
      // A control without a field expects Undefined, meaning no "limits" key.
      QCOMPARE(described.value("limits"),
               Limits(control.field ? FieldOf(*control.field).limits : std::nullopt));
      // Items must match in order as well as in content.
      QJsonArray items;
      for (const std::string_view item : control.items) {
        items.append(Text(item));
      }
      QCOMPARE(described.value("items").toArray(), items);
    }
    QCOMPARE(at, controls.size());
  }

  // Fields follow kRequestFields in order. An empty option is described as an explicit JSON null,
  // unlike missing limits, which leave the key out.
  void everyFieldWithItsOptionAndLimits() {
    const QJsonArray fields = description_.value("fields").toArray();
    QCOMPARE(fields.size(), qsizetype(kRequestFields.size()));
    for (std::size_t i = 0; i < kRequestFields.size(); ++i) {
      const RequestField& field = kRequestFields[i];
      const QJsonObject described = fields[qsizetype(i)].toObject();
      QCOMPARE(described.value("key").toString(), Text(field.key));
      QCOMPARE(described.value("option"), field.option.empty() ? QJsonValue(QJsonValue::Null)
                                                               : QJsonValue(Text(field.option)));
      QCOMPARE(described.value("limits"), Limits(field.limits));
      QJsonArray choices;
      for (const std::string_view choice : field.choices) {
        choices.append(Text(choice));
      }
      QCOMPARE(described.value("choices").toArray(), choices);
    }
    // The kinds the page tells its inputs by.
    QCOMPARE(fields[0].toObject().value("kind").toString(), QStringLiteral("row"));
    // These indices are positions in kRequestFields, so reordering that table means updating them.
    QCOMPARE(fields[2].toObject().value("kind").toString(), QStringLiteral("number"));
    QCOMPARE(fields[4].toObject().value("kind").toString(), QStringLiteral("choice"));
    QCOMPARE(fields[7].toObject().value("kind").toString(), QStringLiteral("choice"));
    QCOMPARE(fields[9].toObject().value("kind").toString(), QStringLiteral("seed"));
    QCOMPARE(fields[10].toObject().value("kind").toString(), QStringLiteral("flag"));
  }

  // Every phrase must be non-empty. Slots such as {done} stay in braces inside the text for the
  // page to fill in.
  void phrasesWithTheirSlots() {
    const QJsonObject phrases = description_.value("phrases").toObject();
    for (auto it = phrases.begin(); it != phrases.end(); ++it) {
      QVERIFY2(!it.value().toString().isEmpty(), qPrintable(it.key()));
    }
    QCOMPARE(phrases.value("progress").toString(), QStringLiteral("{done} / {count} 枚"));
    QCOMPARE(phrases.value("pdfFileName").toString(),
             QStringLiteral("トリモア-{yyyy}{MM}{dd}-{HH}{mm}.pdf"));
    QVERIFY(phrases.value("pdfNotMade").toString().startsWith(QStringLiteral("「{fileName}」")));
    QCOMPARE(phrases.value("savePdf").toString(), Text(phrase::kSavePdf));
  }

  // Each sign a document of its own, drawing the glyph the sheets draw as
  // the window's tiles draw it (the pen half as wide again): its ink lies
  // where the glyph painted from the stroke table has its ink, and not where
  // the other sign of its tile has.
  void tileSignsAreTheSheetsSigns_data() {
    // Each row gives a group key, the sign's index in that group's list, the sign's glyph and the
    // other glyph of the same tile.
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("other");
    QTest::newRow("plus") << "addsub" << 0 << glyph::kPlus << glyph::kMinus;
    QTest::newRow("minus") << "addsub" << 1 << glyph::kMinus << glyph::kPlus;
    QTest::newRow("times") << "muldiv" << 0 << glyph::kMultiply << glyph::kDivide;
    QTest::newRow("divided by") << "muldiv" << 1 << glyph::kDivide << glyph::kMultiply;
  }

  void tileSignsAreTheSheetsSigns() {
    QFETCH(QString, group);
    QFETCH(int, index);
    QFETCH(int, glyph);
    QFETCH(int, other);
    const QJsonObject signs = description_.value("tileSigns").toObject();
    // Exactly two groups, each with exactly two signs.
    QCOMPARE(signs.size(), 2);
    const QJsonArray list = signs.value(group).toArray();
    QCOMPARE(list.size(), 2);
    const QByteArray svg = list[index].toString().toUtf8();

    // The first element must be svg in the SVG namespace. Reading on to the end makes malformed
    // XML anywhere later show up as an error.
    QXmlStreamReader xml(svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
    while (!xml.atEnd()) {
      xml.readNext();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The raster is the viewBox size divided by 5, rounded by QSize, so a 200×200 viewBox gives
    // 40×40.
    const QSize size = renderer.viewBox().size() / 5;
    QVERIFY(!size.isEmpty());
    QImage drawn = White(size);
    {
      QPainter painter(&drawn);
      renderer.render(&painter);
    }
    // Each call paints glyph k from the stroke table into a fresh white image of the same size,
    // with a pen factor of 1.5. end() finishes the drawing before the image is returned.
    const test::FilledGlyphs glyphs;
    const auto painted = [&](int k) {
      QImage image = White(size);
      QPainter painter(&image);
      DrawGlyphPicture(painter, *GlyphEntry(glyphs.table(), k), QRectF(QPointF(0, 0), size), 1.5);
      painter.end();
      return image;
    };
    // The other sign of a tile can share strokes with this one, so its overlap only has to stay
    // below 0.7, while the sign itself must exceed 0.85.
    const double same = Overlap(drawn, painted(glyph));
    const double unlike = Overlap(drawn, painted(other));
    QVERIFY2(
        same > 0.85 && unlike < 0.7,
        qPrintable(
            QStringLiteral("overlap %1 with the sign, %2 with the other").arg(same).arg(unlike)));
  }
};

// Runs under a full application object, unlike the appless main of the number tests, since these
// slots paint images and render SVG.
QTEST_MAIN(TestDescription)
#include "tst_description.moc"
