#pragma once

// A captioned frame of radio buttons in columns, read by the index of the
// chosen item (first item 0).

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace torimoa {

class RadioGroup final : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int itemIndex() const { return buttons_.checkedId(); }
  void setItemIndex(int index);
  QAbstractButton* item(int index) const { return buttons_.button(index); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void arrangeItems();

  QButtonGroup buttons_;
  int columns_;
};

}  // namespace torimoa
