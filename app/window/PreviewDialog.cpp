#include "PreviewDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace torimoa {

PreviewDialog::PreviewDialog(QPrinter& printer, std::int64_t shown, std::int64_t sheetsInRun,
                             std::function<void(QPrinter&)> drawPages, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("PreviewDialog"));
  setWindowTitle(QStringLiteral("印刷前の確認"));
  auto* layout = new QVBoxLayout(this);

  QString what;
  if (sheetsInRun == 1) {
    what = QStringLiteral("印刷するプリントです。\n「印刷」を押すと、このプリントを印刷します。");
  } else if (shown < sheetsInRun) {
    what = QStringLiteral(
               "全%1枚のうち、はじめの%2枚を表示しています。\n"
               "「印刷」を押すと、%1枚すべてを印刷します。")
               .arg(sheetsInRun)
               .arg(shown);
  } else {
    what =
        QStringLiteral("印刷する%1枚のプリントです。\n「印刷」を押すと、%1枚すべてを印刷します。")
            .arg(sheetsInRun);
  }
  auto* label =
      new QLabel(what + QStringLiteral("印刷しないときは「閉じる」を押してください。"), this);
  label->setObjectName(QStringLiteral("previewText"));
  text_ = label;
  label->setWordWrap(true);
  layout->addWidget(label);

  pages_ = new QPrintPreviewWidget(&printer, this);
  // One sheet beside the other would be too small to read: one below the
  // other, as wide as the dialog.
  pages_->setViewMode(QPrintPreviewWidget::SinglePageView);
  pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  connect(pages_, &QPrintPreviewWidget::paintRequested, this,
          [draw = std::move(drawPages)](QPrinter* pages) { draw(*pages); });
  layout->addWidget(pages_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print = buttons->addButton(QStringLiteral("印刷"), QDialogButtonBox::AcceptRole);
  print->setObjectName(QStringLiteral("print"));
  QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("close"));
  print->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Tall enough to read a sheet: most of the screen's height, A4's shape.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    resize(std::min(area.width() * 9 / 10, height * 3 / 4), height);
  }
}

void PreviewDialog::showsAnswerKey(std::int64_t keyPages, bool forAllSheets) {
  if (keyPages <= 0) {
    return;
  }
  QString key = QStringLiteral("プリントのあとの%1枚は、答えの紙です").arg(keyPages);
  key += forAllSheets ? QStringLiteral("。\n")
                      : QStringLiteral("（表示しているプリントの分だけです）。\n");
  text_->setText(key + text_->text());
}

}  // namespace torimoa
