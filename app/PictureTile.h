#pragma once

// A picture stretched to its box. A disabled tile looks the same as an enabled
// one: the window's tiles are labels, not controls.

#include <QPixmap>
#include <QWidget>

namespace torimoa {

class PictureTile final : public QWidget {
  Q_OBJECT

 public:
  PictureTile(QPixmap picture, QWidget* parent);
  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace torimoa
