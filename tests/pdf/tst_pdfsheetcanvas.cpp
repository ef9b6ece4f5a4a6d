// The canvas that writes PDF pages: glyph forms that keep all of their ink,
// and no page from a canvas that was never given one.

#include <QtTest>

#include "StringSink.h"

#include "FilledGlyphs.h"
#include "GlyphPainting.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "PdfFile.h"
#include "PdfSheetCanvas.h"

using namespace torimoa;
using torimoa::test::StringSink;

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
      const FrameBox ink = InkBox(*picture);
      const QRectF box(QPointF(ink.left, ink.top), QPointF(ink.right, ink.bottom));
      QVERIFY(box.contains(QRectF(0, 0, picture->frameWidth, picture->frameHeight)));
      for (const GlyphInk& pen : picture->inks) {
        const double half = pen.penWidth / 2;
        const QRectF ends = InkPath(pen).boundingRect().adjusted(-half, -half, half, half);
        QString where;
        QDebug(&where) << "glyph" << k << "ink" << ends << "outside" << box;
        QVERIFY2(box.contains(ends), qPrintable(where));
      }
      ++checked;
    }
    QCOMPARE(checked, glyph::kCount - 1);  // all but the empty entry
  }

  void noPageWithoutABegin() {
    StringSink buffer;
    PdfFile file(buffer);
    PdfSheetCanvas canvas(file, table_, PageSize{595, 842}, 600);
    canvas.drawGlyph(8, 100, 100, 200, 300);
    const std::size_t header = buffer.bytes().size();
    QCOMPARE(canvas.endPage(1), 0);
    QCOMPARE(buffer.bytes().size(), header);
    canvas.beginPage();
    QVERIFY(canvas.endPage(1) > 0);
    QCOMPARE(canvas.endPage(1), 0);  // that page is done
  }
};

QTEST_APPLESS_MAIN(PdfSheetCanvasTest)
#include "tst_pdfsheetcanvas.moc"
