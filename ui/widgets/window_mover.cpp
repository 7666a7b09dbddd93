/*
 * Start hands the move to the window system, and only if that is refused does the window grab the
 * mouse and follow it here. From then on the event filter moves the window until Stop ends the
 * grab. While nothing is followed, the filter lets every event through.
 */
#include "ui/widgets/window_mover.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace pavenzo {

WindowMover::WindowMover(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void WindowMover::Start() {
  // Another widget's grab would otherwise keep the mouse during the move.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWindow* handle = window_->windowHandle(); handle && handle->startSystemMove()) return;
  // No window manager to ask (a bare X server, the headless platform): follow by hand.
  grabOffset_ = QCursor::pos() - window_->pos();
  following_ = true;
  window_->grabMouse();
}

void WindowMover::Stop() {
  following_ = false;
  window_->releaseMouse();
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
  if (!following_ || watched != window_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A move with no button down means the release was missed; without this the window would
      // stick to the pointer.
      if (mouse->buttons() == Qt::NoButton) {
        Stop();
        return true;
      }
      // Grabbed at (130, 60) with the window at (100, 50), the offset is (30, 10); a pointer at
      // (200, 100) puts the window at (170, 90).
      window_->move(mouse->globalPosition().toPoint() - grabOffset_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      Stop();
      return true;
    case QEvent::MouseButtonPress:
      return true;
    default:
      return false;
  }
}

}  // namespace pavenzo
