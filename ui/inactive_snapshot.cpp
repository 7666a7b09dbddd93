#include "ui/inactive_snapshot.h"

#include "resources/artwork.h"
#include "ui/widgets/make_gray.h"
#include "ui/widgets/picture.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>

namespace pavenzo {

// Created last, so that it lies over the pictures and labels; the live controls are raised above
// it again.
InactiveSnapshot::InactiveSnapshot(Dependencies dependencies)
    : QObject(dependencies.window),
      dependencies_(std::move(dependencies)),
      snapshot_(new Picture(dependencies_.window)) {
  snapshot_->setObjectName(QStringLiteral("Snapshot"));
  snapshot_->move(0, 0);
  snapshot_->setCursor(artwork::ProgramCursor(106));
  snapshot_->hide();
  for (QWidget* control : dependencies_.liveControls) control->raise();
  dependencies_.window->installEventFilter(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
              AppActivate();
            } else if (appActive_) {
              AppDeactivate();
            }
          });
}

void InactiveSnapshot::AddLive(QWidget* control) {
  dependencies_.liveControls.push_back(control);
  control->raise();
}

void InactiveSnapshot::AppDeactivate() {
  appActive_ = false;
  AwaitActivatingPress(false);
  dependencies_.list->setCursor(artwork::ProgramCursor(106));
  QWidget* window = dependencies_.window;
  // Taken at the screen's pixel ratio, so that the greyed window is as sharp as the live one.
  const qreal ratio = window->devicePixelRatio();
  QImage picture(window->size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(dependencies_.background);
  window->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  snapshot_->SetPicture(QPixmap::fromImage(MakeGray(picture)));
  snapshot_->show();
}

void InactiveSnapshot::AppActivate() {
  appActive_ = true;
  snapshot_->hide();
  dependencies_.list->setCursor(artwork::ProgramCursor(100));

  QWidget* window = dependencies_.window;
  const QPoint pointer = QCursor::pos();
  QWidget* under = QApplication::widgetAt(pointer);
  if (!under || under->window() != window || IsLive(under)) return;
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  // The window system may tell of the activation before it delivers the click that caused it;
  // that press, still on its way, is the window's as well.
  AwaitActivatingPress(true);
  QCoreApplication::processEvents();
  if (!awaitingPress_) return;
  // Only a button still held down can carry the window; activation by keyboard moves nothing.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    AwaitActivatingPress(false);
    TakeActivatingClick(window->mapFromGlobal(pointer), QGuiApplication::mouseButtons());
  }
}

// On the logo the click starts the move; elsewhere the window keeps the mouse until the button
// goes up, so the button under the pointer sees neither the press nor the release.
void InactiveSnapshot::TakeActivatingClick(QPoint at, Qt::MouseButtons buttons) {
  if (dependencies_.logo->geometry().contains(at) && (buttons & Qt::LeftButton)) {
    dependencies_.startMove();
  } else {
    dependencies_.window->grabMouse();
  }
}

void InactiveSnapshot::AwaitActivatingPress(bool awaiting) {
  if (awaiting) sinceActivation_.start();
  if (awaiting == awaitingPress_) return;
  awaitingPress_ = awaiting;
  if (awaiting) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool InactiveSnapshot::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (awaitingPress_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
    // The press reaches the window's native window first, then the widget under the pointer.
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target) return false;
    AwaitActivatingPress(false);
    if (sinceActivation_.elapsed() <= ActivatingPressMilliseconds &&
        (target == dependencies_.window || dependencies_.window->isAncestorOf(target)) &&
        !IsLive(target)) {
      const auto* press = static_cast<QMouseEvent*>(event);
      TakeActivatingClick(dependencies_.window->mapFromGlobal(press->globalPosition().toPoint()),
                          press->buttons());
      return true;
    }
    return false;
  }
  // The window lets the mouse go with the last button of the activating click.
  if (watched == dependencies_.window && type == QEvent::MouseButtonRelease &&
      QWidget::mouseGrabber() == dependencies_.window &&
      static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
    dependencies_.window->releaseMouse();
  }
  return false;
}

bool InactiveSnapshot::IsLive(const QWidget* widget) const {
  for (const QWidget* control : dependencies_.liveControls) {
    if (widget == control || control->isAncestorOf(widget)) return true;
  }
  return false;
}

}  // namespace pavenzo
