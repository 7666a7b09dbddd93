#include "ui/widgets/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace pavenzo {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::SetPicture(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  const QSize size = pixmap.isNull() ? QSize(0, 0) : pixmap.deviceIndependentSize().toSize();
  resize(size);
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
  emit Pressed(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  // A picture given the mouse explicitly lets it go with the last button.
  if (QWidget::mouseGrabber() == this && event->buttons() == Qt::NoButton) releaseMouse();
  emit Released(event);
}

}  // namespace pavenzo
