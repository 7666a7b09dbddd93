// The greyed picture that stands for the window while another program is active.
#include "ui/Unit1.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QTreeWidget>

#include "resources/artwork.h"
#include "ui/make_gray.h"
#include "ui/picture.h"
#include "ui/redit.h"

namespace pavenzo {

namespace {

void PassOn(const QMouseEvent* event, QWidget* target) {
  QMouseEvent copy(event->type(), target->mapFromGlobal(event->globalPosition()),
                   event->scenePosition(), event->globalPosition(), event->button(),
                   event->buttons(), event->modifiers());
  QCoreApplication::sendEvent(target, &copy);
}

}  // namespace

// Created last, so that it lies over the pictures and labels; the fields and the list are raised
// above it again, since they stay live while the window is inactive.
void TForm1::CreateSnapshot() {
  Snapshot = new Picture(this);
  Snapshot->setObjectName(QStringLiteral("Snapshot"));
  Snapshot->move(0, 0);
  Snapshot->setCursor(artwork::ProgramCursor(106));
  Snapshot->hide();
  connect(Snapshot, &Picture::Pressed, this, &TForm1::SnapshotMouseDown);
  connect(Snapshot, &Picture::Released, this, &TForm1::SnapshotMouseUp);
  lv->raise();
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    AmountEdit[row]->raise();
    CountEdit[row]->raise();
  }
}

void TForm1::AppDeactivate() {
  appActive_ = false;
  clickedBeneathSnapshot_ = nullptr;
  lv->viewport()->setCursor(artwork::ProgramCursor(106));
  // Taken at the screen's pixel ratio, so that the greyed window is as sharp as the live one.
  const qreal ratio = devicePixelRatio();
  QImage picture(size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(BackColor);
  render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  Snapshot->SetPicture(QPixmap::fromImage(MakeGray(picture)));
  Snapshot->show();
}

void TForm1::AppActivate() {
  appActive_ = true;
  Snapshot->hide();
  lv->viewport()->setCursor(artwork::ProgramCursor(100));

  const QPoint pointer = QCursor::pos();
  QWidget* under = QApplication::widgetAt(pointer);
  if (!under || under->window() != this) return;
  if (qobject_cast<TREdit*>(under) || under == lv || lv->isAncestorOf(under)) return;
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QCoreApplication::processEvents();
  // Only a button still held down can carry the window; activation by keyboard moves nothing.
  if (Image1->geometry().contains(mapFromGlobal(pointer)) &&
      (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    StartWindowDrag();
  } else if (clickedBeneathSnapshot_ && QGuiApplication::mouseButtons() != Qt::NoButton) {
    // Hiding the snapshot cost it the press; the button that got the press keeps the mouse, so
    // that the release reaches it.
    clickedBeneathSnapshot_->grabMouse();
  }
}

// The click that activates the window often arrives while the snapshot still covers the strip;
// it is meant for the button underneath, so the button gets it. A click on the logo is left to
// AppActivate, which starts the move.
void TForm1::SnapshotMouseDown(QMouseEvent* event) {
  clickedBeneathSnapshot_ = ButtonBeneath(event->position().toPoint());
  if (clickedBeneathSnapshot_) PassOn(event, clickedBeneathSnapshot_);
}

void TForm1::SnapshotMouseUp(QMouseEvent* event) {
  if (clickedBeneathSnapshot_) PassOn(event, clickedBeneathSnapshot_);
  clickedBeneathSnapshot_ = nullptr;
}

Picture* TForm1::ButtonBeneath(QPoint position) const {
  for (const auto& button : buttons_) {
    if (button->Face()->geometry().contains(position)) return button->Face();
  }
  return nullptr;
}

}  // namespace pavenzo
