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

// Created last, so that it lies over the pictures and labels; the fields and the list are raised
// above it again, since they stay live while the window is inactive.
void TForm1::CreateSnapshot() {
  Snapshot = new Picture(this);
  Snapshot->setObjectName(QStringLiteral("Snapshot"));
  Snapshot->move(0, 0);
  Snapshot->setCursor(artwork::ProgramCursor(106));
  Snapshot->hide();
  lv->raise();
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    AmountEdit[row]->raise();
    CountEdit[row]->raise();
  }
}

void TForm1::AppDeactivate() {
  appActive_ = false;
  keysPressedHere_.clear();
  lv->viewport()->setCursor(artwork::ProgramCursor(106));
  QImage picture(size(), QImage::Format_RGB32);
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
  } else if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    // The click that brought the program back belongs to the window, not to the button under
    // the snapshot: the window keeps the mouse until the button goes up.
    grabMouse();
  }
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (QWidget::mouseGrabber() == this && event->buttons() == Qt::NoButton) releaseMouse();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace pavenzo
