#pragma once

// A picture stretched to its box. A disabled tile looks the same as an enabled
// one: the window's tiles are labels, not controls.

#include <QPixmap>
#include <QWidget>

namespace torimoa {

class PictureTile final : public QWidget {
  Q_OBJECT

 public:
  explicit PictureTile(QWidget* parent);
  const QPixmap& picture() const { return picture_; }
  void setPicture(QPixmap picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace torimoa
