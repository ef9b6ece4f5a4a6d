/*
 * Shows a run's first sheets and key pages before printing, with the engine's wording above them,
 * a 印刷 button that accepts and a 閉じる button that rejects. The preview widget asks for its pages
 * through its paintRequested signal, and the dialog answers by passing the window's printer to the
 * drawing function it was given. The seed appears last as a small, selectable label, and the
 * dialog sizes itself from the primary screen.
 */
#include "PreviewDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "PhraseText.h"
#include "Phrases.h"

namespace torimoa {

PreviewDialog::PreviewDialog(QPrinter& printer, RunPages shown, RunPages run,
                             std::uint64_t setNumber, std::function<void(QPrinter&)> drawPages,
                             QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("PreviewDialog"));
  setWindowTitle(Phrase(phrase::kPreviewTitle));
  auto* layout = new QVBoxLayout(this);

  auto* label = new QLabel(Phrase(PreviewText(shown.sheets, shown.keyPages, run.sheets,
                                              run.keyPages, PreviewButtons::PrintClose)),
                           this);
  label->setObjectName(QStringLiteral("previewText"));
  label->setWordWrap(true);
  layout->addWidget(label);

  pages_ = new QPrintPreviewWidget(&printer, this);
  // One sheet beside the other would be too small to read: one below the
  // other, as wide as the dialog.
  pages_->setViewMode(QPrintPreviewWidget::SinglePageView);
  pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  // The drawing function is moved into the lambda, so the connection keeps it alive for as long as
  // the dialog exists, and each request from the widget draws onto the printer the widget passes
  // in.
  connect(pages_, &QPrintPreviewWidget::paintRequested, this,
          [draw = std::move(drawPages)](QPrinter* pages) { draw(*pages); });
  layout->addWidget(pages_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print = buttons->addButton(Phrase(phrase::kPrint), QDialogButtonBox::AcceptRole);
  print->setObjectName(QStringLiteral("print"));
  QPushButton* close = buttons->addButton(Phrase(phrase::kClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("close"));
  // Enter presses 印刷, which accepts the dialog; the caller then prints the whole run.
  print->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  auto* number = new QLabel(Phrase(SetNumberText(setNumber)), this);
  number->setObjectName(QStringLiteral("setNumber"));
  // Small, and selectable, to be copied into a note or a command.
  QFont small = number->font();
  // Scaled from the label's current point size, so it stays in step with the platform's font
  // rather than using a fixed size.
  small.setPointSizeF(small.pointSizeF() * 0.85);
  number->setFont(small);
  number->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(number, 0, Qt::AlignRight);

  // Tall enough to read a sheet: most of the screen's height, A4's shape.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    // The height is 90% of the available height, and the width is the smaller of 90% of the width
    // and three quarters of that height. On a 1920×1080 area this gives a height of 972 and a
    // width of min(1728, 729) = 729.
    resize(std::min(area.width() * 9 / 10, height * 3 / 4), height);
  }
}

}  // namespace torimoa
