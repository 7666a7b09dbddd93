#include "ui/inactive_snapshot.h"

#include "resources/artwork.h"
#include "ui/make_gray.h"
#include "ui/picture.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>

namespace pavenzo {

// Created last, so that it lies over the pictures and labels; the live controls are raised above
// it again.
InactiveSnapshot::InactiveSnapshot(Parts parts)
    : QObject(parts.window), parts_(std::move(parts)), snapshot_(new Picture(parts_.window)) {
  snapshot_->setObjectName(QStringLiteral("Snapshot"));
  snapshot_->move(0, 0);
  snapshot_->setCursor(artwork::ProgramCursor(106));
  snapshot_->hide();
  for (QWidget* control : parts_.liveControls) control->raise();
  parts_.window->installEventFilter(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
              AppActivate();
            } else if (appActive_) {
              AppDeactivate();
            }
          });
}

void InactiveSnapshot::AppDeactivate() {
  appActive_ = false;
  parts_.list->setCursor(artwork::ProgramCursor(106));
  QWidget* window = parts_.window;
  // Taken at the screen's pixel ratio, so that the greyed window is as sharp as the live one.
  const qreal ratio = window->devicePixelRatio();
  QImage picture(window->size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(parts_.background);
  window->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  snapshot_->SetPicture(QPixmap::fromImage(MakeGray(picture)));
  snapshot_->show();
}

void InactiveSnapshot::AppActivate() {
  appActive_ = true;
  snapshot_->hide();
  parts_.list->setCursor(artwork::ProgramCursor(100));

  QWidget* window = parts_.window;
  const QPoint pointer = QCursor::pos();
  QWidget* under = QApplication::widgetAt(pointer);
  if (!under || under->window() != window || IsLive(under)) return;
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QCoreApplication::processEvents();
  // Only a button still held down can carry the window; activation by keyboard moves nothing.
  if (parts_.logo->geometry().contains(window->mapFromGlobal(pointer)) &&
      (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    parts_.startMove();
  } else if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    window->grabMouse();
  }
}

// The window lets the mouse go with the last button of the activating click.
bool InactiveSnapshot::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parts_.window && event->type() == QEvent::MouseButtonRelease &&
      QWidget::mouseGrabber() == parts_.window &&
      static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
    parts_.window->releaseMouse();
  }
  return false;
}

bool InactiveSnapshot::IsLive(const QWidget* widget) const {
  for (const QWidget* control : parts_.liveControls) {
    if (widget == control || control->isAncestorOf(widget)) return true;
  }
  return false;
}

}  // namespace pavenzo
