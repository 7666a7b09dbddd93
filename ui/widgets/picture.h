#pragma once

#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace pavenzo {

// A picture control: shows its pixmap at its own size, lets the background show through where
// the pixmap is transparent, and reports presses and releases of any mouse button. Qt sends the
// release to the control that saw the press, wherever the pointer is by then.
class Picture : public QWidget {
  Q_OBJECT
 public:
  explicit Picture(QWidget* parent);

  void SetPicture(const QPixmap& pixmap);
  const QPixmap& Pixmap() const { return pixmap_; }

 signals:
  void Pressed(QMouseEvent* event);
  void Released(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap pixmap_;
};

}  // namespace pavenzo
