#include "RadioGroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace torimoa {

namespace {

// Client pixels between the frame's edges and the items.
constexpr int kSideInset = 8;
constexpr int kWidthInset = 10;
constexpr int kBottomInset = 5;
// The caption sits on the frame's top line, this far from the left edge.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;
// An etched frame: a grey line with a white one inside it, as on a
// classic dialog, so the frame shows on any background.
constexpr QColor kEtchShadow{128, 128, 128};
constexpr QColor kEtchLight{255, 255, 255};

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(this), columns_(std::max(columns, 1)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items.at(i), this);
    buttons_.addButton(button, i);
  }
  buttons_.setExclusive(true);
  arrangeItems();
}

void RadioGroup::setItemIndex(int index) {
  if (QAbstractButton* button = buttons_.button(index)) {
    button->setChecked(true);
  }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    arrangeItems();
  }
}

void RadioGroup::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
  painter.setPen(kEtchShadow);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(kEtchLight);
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                      metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title());
}

// Items fill the space under the caption column by column, each column as
// wide as the frame shares out, each item as tall as its column shares out.
void RadioGroup::arrangeItems() {
  const QList<QAbstractButton*> items = buttons_.buttons();
  if (items.isEmpty()) {
    return;
  }
  const auto count = static_cast<int>(items.size());
  const int perColumn = (count + columns_ - 1) / columns_;
  const int captionHeight = QFontMetrics(font()).height();
  const int itemWidth = (width() - kWidthInset) / columns_;
  const int space = std::max(height() - captionHeight - kBottomInset, perColumn);
  const int itemHeight = space / perColumn;
  const int topMargin = captionHeight + 1 + (space % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    QAbstractButton* button = buttons_.button(i);
    button->setGeometry((i / perColumn) * itemWidth + kSideInset,
                        (i % perColumn) * itemHeight + topMargin, itemWidth, itemHeight);
  }
}

}  // namespace torimoa
