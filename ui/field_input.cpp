#include "ui/field_input.h"

#include "core/typing.h"
#include "ui/field_menus.h"
#include "ui/key_commands.h"
#include "ui/widgets/redit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pavenzo {

FieldInput::FieldInput(QObject* parent, Dependencies dependencies)
    : QObject(parent), dependencies_(std::move(dependencies)) {}

void FieldInput::Watch(QWidget* control) {
  control->installEventFilter(this);
}

bool FieldInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dependencies_.list) {
    if (event->type() == QEvent::FocusIn) lvEnter();
    return false;
  }
  auto* edit = qobject_cast<TREdit*>(watched);
  if (!edit) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (dependencies_.keys.FormKeyDown(key)) return true;
      if (ArrowKeyDown(edit, key)) return true;
      return FieldKeyPress(edit, key);
    }
    case QEvent::InputMethod:
      // Characters composed by dead keys or an input method are typing like any other.
      return RefusesTyping(edit, static_cast<QInputMethodEvent*>(event)->commitString());
    case QEvent::KeyRelease:
      // Taken here, so that the window does not see the same release a second time.
      dependencies_.keys.FormKeyUp(static_cast<QKeyEvent*>(event));
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return EditMouseDown(edit, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      // The X11 middle-button paste would pass the key filter and the length limit alike.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) return true;
      // A click leaves the caret shown, as every key does.
      dependencies_.showCaret();
      return false;
    default:
      return false;
  }
}

// Typed characters: what the field does not take never reaches it, and typing stops at the
// field's length. Keys that type nothing (arrows, Home, Delete, Tab) are the field's own.
bool FieldInput::FieldKeyPress(TREdit* edit, const QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (key == Qt::Key_Insert && (modifiers & Qt::ShiftModifier)) {
    PasteLimited(edit);
    return true;
  }
  if (key == Qt::Key_Insert && (modifiers & Qt::ControlModifier)) {
    CopySelection(edit);
    return true;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return false;
  const QString text = event->text();
  if (text.isEmpty()) {
    // Ctrl+V, Ctrl+Z and the like would edit the text; they do nothing, as their characters.
    return (modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
  }
  return RefusesTyping(edit, text);
}

// A character the field does not take, or one more than its typed length, is refused.
bool FieldInput::RefusesTyping(const TREdit* edit, const QString& text) const {
  const qsizetype kept = edit->text().size() - edit->selectedText().size();
  return !TakesTyping(edit->Field().column, text.toStdString(), static_cast<std::size_t>(kept));
}

int FieldInput::TargetRowUp(int row) const {
  return row == 0 ? dependencies_.sheet.LastVisibleRow() : row - 1;
}

int FieldInput::TargetRowDown(int row) const {
  return row == dependencies_.sheet.LastVisibleRow() ? 0 : row + 1;
}

// Up and Down move within the column, wrapping at the visible rows, the caret at the start.
// Right at the end of an amount goes on to its count; Left at the start of a count goes back to
// its amount, the caret after the last character.
bool FieldInput::ArrowKeyDown(TREdit* edit, const QKeyEvent* event) {
  const int row = edit->Tag();
  FieldColumn& column = edit->IsAmount() ? dependencies_.amounts : dependencies_.counts;
  switch (event->key()) {
    case Qt::Key_Up:
      column[TargetRowUp(row)]->FocusWithCaretAtStart();
      return true;
    case Qt::Key_Down:
      column[TargetRowDown(row)]->FocusWithCaretAtStart();
      return true;
    case Qt::Key_Right:
      if (!edit->IsAmount() || edit->SelectionStart() != edit->text().size()) return false;
      dependencies_.counts[row]->FocusWithCaretAtStart();
      return true;
    case Qt::Key_Left:
      if (edit->IsAmount() || edit->SelectionStart() != 0) return false;
      dependencies_.amounts[row]->FocusWithCaretAtEnd();
      return true;
    default:
      return false;
  }
}

// Shift+Insert: the clipboard text goes in unfiltered, as far as the field's length allows.
void FieldInput::PasteLimited(TREdit* edit) {
  RunGuarded(dependencies_.errors, [this, edit] {
    const std::optional<std::string> text = dependencies_.clipboard.Text();
    if (!text) return;
    const qsizetype kept = edit->text().size() - edit->selectedText().size();
    const std::string pasted =
        PastedText(edit->Field().column, *text, static_cast<std::size_t>(kept));
    if (!pasted.empty()) edit->insert(QString::fromStdString(pasted));
  });
}

void FieldInput::CopySelection(TREdit* edit) {
  if (!edit->hasSelectedText()) return;
  RunGuarded(dependencies_.errors,
             [this, edit] { dependencies_.clipboard.SetText(edit->selectedText().toStdString()); });
}

bool FieldInput::EditMouseDown(TREdit* edit, const QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return false;
  dependencies_.menus.Popup(edit, event->globalPosition().toPoint());
  return true;
}

// The list never keeps the focus: it passes it on to the first amount.
void FieldInput::lvEnter() {
  dependencies_.amounts[0]->FocusWithCaretAtEnd();
}

}  // namespace pavenzo
