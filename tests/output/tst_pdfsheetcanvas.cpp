// The canvas that writes PDF pages: glyph forms that keep all of their ink,
// and no page from a canvas that was never given one.

#include <QtTest>

#include <QBuffer>
#include <QPainterPath>

#include "FilledGlyphs.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "PdfFile.h"
#include "PdfSheetCanvas.h"

using namespace torimoa;

class PdfSheetCanvasTest : public QObject {
  Q_OBJECT

  test::FilledGlyphs glyphs_;
  const GlyphTable& table_ = glyphs_.table();

 private slots:
  // A form shows nothing outside its box: every stroke of every glyph, with
  // its round pen ends, lies inside.
  void formBoxHoldsEveryStroke() {
    int checked = 0;
    for (int k = 0; k < glyph::kCount; ++k) {
      const GlyphPicture* picture = table_.entries[static_cast<std::size_t>(k)];
      if (picture == nullptr) {
        continue;
      }
      QVERIFY2(picture->ok(), qPrintable(picture->fileName()));
      const QRectF box = GlyphFormBox(*picture);
      QVERIFY(box.contains(picture->frame()));
      for (const GlyphPicture::Ink& ink : picture->inks()) {
        const double half = ink.pen.widthF() / 2;
        const QRectF ends = ink.path.boundingRect().adjusted(-half, -half, half, half);
        QString where;
        QDebug(&where) << "glyph" << k << "ink" << ends << "outside" << box;
        QVERIFY2(box.contains(ends), qPrintable(where));
      }
      ++checked;
    }
    QCOMPARE(checked, glyph::kCount - 1);  // all but the empty entry
  }

  void noPageWithoutABegin() {
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    PdfFile file(buffer);
    PdfSheetCanvas canvas(file, table_, QSize(595, 842), 600);
    canvas.drawGlyph(8, 100, 100, 200, 300);
    const qsizetype header = buffer.data().size();
    QCOMPARE(canvas.endPage(1), 0);
    QCOMPARE(buffer.data().size(), header);
    canvas.beginPage();
    QVERIFY(canvas.endPage(1) > 0);
    QCOMPARE(canvas.endPage(1), 0);  // that page is done
  }
};

QTEST_MAIN(PdfSheetCanvasTest)
#include "tst_pdfsheetcanvas.moc"
