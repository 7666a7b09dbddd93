#include "ui/widgets/redit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>

namespace pavenzo {

TREdit::TREdit(QWidget* parent, FieldRef field)
    : QLineEdit(parent), field_(field), caret_(new WideCaret(this)) {
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setAutoFillBackground(true);
  // The window's own menus replace the edit's; dropped text would bypass the key filter.
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
}

void TREdit::SetBackground(const QColor& color) {
  QPalette colors = palette();
  if (colors.color(QPalette::Base) == color) return;
  colors.setColor(QPalette::Base, color);
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
}

QColor TREdit::Background() const {
  return palette().color(QPalette::Base);
}

void TREdit::PlaceCaret(int position) {
  deselect();
  setCursorPosition(position);
}

void TREdit::FocusWithCaretAtEnd() {
  setFocus(Qt::OtherFocusReason);
  PlaceCaret(static_cast<int>(text().size()));
}

void TREdit::FocusWithCaretAtStart() {
  setFocus(Qt::OtherFocusReason);
  PlaceCaret(0);
}

void TREdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  caret_->Paint(painter);
}

void TREdit::focusInEvent(QFocusEvent* event) {
  // Before Qt starts its own caret.
  if (caretStyle_ && style() != caretStyle_) setStyle(caretStyle_);
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
      // Qt gives the focus before the press arrives; only a left click keeps the caret free.
      if (QGuiApplication::mouseButtons() & Qt::LeftButton) break;
      selectAll();
      break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      selectAll();
  }
}

void ShowWideCaret(TREdit* field, QStyle* caretStyle) {
  if (!field) return;
  if (field->style() != caretStyle) field->setStyle(caretStyle);
  field->Caret().Show();
}

}  // namespace pavenzo
