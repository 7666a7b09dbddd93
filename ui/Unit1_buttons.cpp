// The button strip: what a press shows and what a release does.
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThread>

#include "ui/picture.h"

namespace pavenzo {

// The two member pointers are captured by value because the parameters are gone once this returns.
// With the form as context object, the connections end when it is destroyed.
void TForm1::ConnectButton(ButtonId id, void (TForm1::*down)(), void (TForm1::*up)()) {
  Picture* face = Button(id).Face();
  connect(face, &Picture::Pressed, this, [this, down] { (this->*down)(); });
  connect(face, &Picture::Released, this, [this, up] { (this->*up)(); });
}

// Handlers run inside this call, so a further click or key may change the sheet before it returns.
void TForm1::LetPendingEventsRun() {
  QCoreApplication::processEvents();
}

// Blocks the GUI thread: nothing is painted and no input is handled until the time is up, so a
// picture must be drawn beforehand.
void TForm1::Wait(int milliseconds) {
  QThread::msleep(milliseconds);
}

void TForm1::ladoMouseDown() {
  ShowPressed(ButtonId::lado, true);
}

void TForm1::ladoMouseUp() {
  ShowPressed(ButtonId::lado, false);
  // Lets the raised button be painted before the wait blocks painting.
  LetPendingEventsRun();
  Wait(70);
  LoadValues();
}

void TForm1::spoMouseDown() {
  ShowPressed(ButtonId::spo, true);
}

void TForm1::spoMouseUp() {
  ShowPressed(ButtonId::spo, false);
  LetPendingEventsRun();
  Wait(70);
  SaveValues();
}

void TForm1::zwoMouseDown() {
  if (sheet_.HasResult()) ShowPressed(ButtonId::zwo, true);
}

void TForm1::zwoMouseUp() {
  if (!sheet_.HasResult()) return;
  ShowPressed(ButtonId::zwo, false);
  CopyListToClipboard();
}

void TForm1::droMouseDown() {
  if (sheet_.HasResult()) ShowPressed(ButtonId::dro, true);
}

void TForm1::droMouseUp() {
  if (!sheet_.HasResult()) return;
  ShowPressed(ButtonId::dro, false);
  PrintViaWord();
}

void TForm1::rechoMouseDown() {
  ShowPressed(ButtonId::recho, true);
}

void TForm1::rechoMouseUp() {
  ShowPressed(ButtonId::recho, false);
  Calculate();
}

void TForm1::woMouseDown() {
  if (backup_.BackupValid()) ShowPressed(ButtonId::wo, true);
}

void TForm1::woMouseUp() {
  // Only the picture depends on a valid backup; RestoreSheet is called either way.
  if (backup_.BackupValid()) ShowPressed(ButtonId::wo, false);
  RestoreSheet();
}

void TForm1::neuoMouseDown() {
  if (sheet_.HasInput()) ShowPressed(ButtonId::neuo, true);
}

void TForm1::neuoMouseUp() {
  if (!sheet_.HasInput()) return;
  ShowPressed(ButtonId::neuo, false);
  NewSheet();
}

void TForm1::foMouseDown() {
  ShowPressed(ButtonId::fo, true);
}

void TForm1::foMouseUp() {
  ShowPressed(ButtonId::fo, false);
  ToggleHelp();
}

void TForm1::lMouseDown() {
  // At level 0 the press shows nothing, yet the release still calls ShrinkRows.
  if (sheet_.RowLevel() > 0) ShowPressed(ButtonId::l, true);
}

void TForm1::lMouseUp() {
  ShowPressed(ButtonId::l, false);
  ShrinkRows();
}

void TForm1::rMouseDown() {
  if (sheet_.RowLevel() < PayoutSheet::MaxRowLevel) ShowPressed(ButtonId::r, true);
}

void TForm1::rMouseUp() {
  ShowPressed(ButtonId::r, false);
  ExpandRows();
}

void TForm1::mioMouseDown() {
  ShowPressed(ButtonId::mio, true);
}

void TForm1::mioMouseUp() {
  ShowPressed(ButtonId::mio, false);
  // Paints this face at once without handling other events, so no further input gets in before the
  // window is minimized.
  Button(ButtonId::mio).Face()->repaint();
  Wait(75);
  MinimizeApplication();
}

void TForm1::zuoMouseDown() {
  ShowPressed(ButtonId::zuo, true);
}

void TForm1::zuoMouseUp() {
  ShowPressed(ButtonId::zuo, false);
  Button(ButtonId::zuo).Face()->repaint();
  Wait(111);
  // Goes through closeEvent, which closes Form2 as well.
  close();
}

// The window grows or shrinks about its centre; the pointer moves with it, so that it stays on
// the button that was clicked.
template <typename Change>
void TForm1::ChangeRowsKeepingPointer(Change&& change) {
  // Pointer and top edge are read first, since the change itself can move the window through
  // RowLevelChanged and FitHeight.
  const QPoint pointer = QCursor::pos();
  const int oldTop = y();
  if (!change()) return;
  repaint();
  // If the top goes from 200 to 150, a pointer at height 500 moves to 450.
  QCursor::setPos(pointer.x(), pointer.y() + (y() - oldTop));
}

void TForm1::ExpandRows() {
  ChangeRowsKeepingPointer([this] { return sheet_.ExpandRows(); });
}

void TForm1::ShrinkRows() {
  ChangeRowsKeepingPointer([this] { return sheet_.ShrinkRows(); });
}

}  // namespace pavenzo
