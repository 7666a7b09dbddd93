// The entry fields, the keys and the context menus of the main window.
#include "ui/Unit1.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include "core/typing.h"
#include "platform/platform_error.h"
#include "ui/redit.h"
#include "ui/wide_caret.h"

namespace pavenzo {

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lv) {
    if (event->type() == QEvent::FocusIn) lvEnter();
    return false;
  }
  auto* edit = qobject_cast<TREdit*>(watched);
  if (!edit) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (FormKeyDown(key)) return true;
      if (edit->IsAmount() ? AmountKeyDown(edit, key) : CountKeyDown(edit, key)) return true;
      return FieldKeyPress(edit, key);
    }
    case QEvent::InputMethod:
      // Characters composed by dead keys or an input method are typing like any other.
      return RefusesTyping(edit, static_cast<QInputMethodEvent*>(event)->commitString());
    case QEvent::KeyRelease:
      // Taken here, so that the window does not see the same release a second time.
      FormKeyUp(static_cast<QKeyEvent*>(event));
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return EditMouseDown(edit, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      // The X11 middle-button paste would pass the key filter and the length limit alike.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) return true;
      EditMouseUp();
      return false;
    default:
      return false;
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  FormKeyUp(event);
}

// Enter and Escape act on the way down; the other keys are the focused field's.
bool TForm1::FormKeyDown(QKeyEvent* event) {
  keysPressedHere_.insert(event->key());
  return RunKeyCommand(event->key(), true);
}

// The command keys act on the way up, also while the focus is in a field, which has refused
// their characters; modifiers are not looked at.
void TForm1::FormKeyUp(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  // A release whose press went elsewhere (the access key of a context menu that has just closed,
  // a key held while the window came up) is no command.
  if (keysPressedHere_.erase(event->key()) > 0) RunKeyCommand(event->key(), false);
  ShowCaretOfFocusedField();
}

void TForm1::ShowCaretOfFocusedField() {
  if (TREdit* edit = FocusedField(); edit && appActive_) ShowWideCaret(edit, caretStyle_);
}

TREdit* TForm1::FocusedField() const {
  return qobject_cast<TREdit*>(focusWidget());
}

void TForm1::EditChange(TREdit* edit, const QString& text) {
  sheet_.SetText(edit->Field(), text.toStdString());
}

// Typed characters: what the field does not take never reaches it, and typing stops at the
// field's length. Keys that type nothing (arrows, Home, Delete, Tab) are the field's own.
bool TForm1::FieldKeyPress(TREdit* edit, QKeyEvent* event) {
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
bool TForm1::RefusesTyping(const TREdit* edit, const QString& text) const {
  const qsizetype kept = edit->text().size() - edit->selectedText().size();
  return !TakesTyping(edit->Field().column, text.toStdString(), static_cast<std::size_t>(kept));
}

int TForm1::TargetRowUp(int row) const {
  return row == 0 ? sheet_.LastVisibleRow() : row - 1;
}

int TForm1::TargetRowDown(int row) const {
  return row == sheet_.LastVisibleRow() ? 0 : row + 1;
}

bool TForm1::AmountKeyDown(TREdit* edit, QKeyEvent* event) {
  const int row = edit->Tag();
  switch (event->key()) {
    case Qt::Key_Up:
      FocusWithCaretAtStart(AmountEdit[TargetRowUp(row)]);
      return true;
    case Qt::Key_Down:
      FocusWithCaretAtStart(AmountEdit[TargetRowDown(row)]);
      return true;
    case Qt::Key_Right:
      if (edit->SelectionStart() != edit->text().size()) return false;
      FocusWithCaretAtStart(CountEdit[row]);
      return true;
    default:
      return false;
  }
}

bool TForm1::CountKeyDown(TREdit* edit, QKeyEvent* event) {
  const int row = edit->Tag();
  switch (event->key()) {
    case Qt::Key_Up:
      FocusWithCaretAtStart(CountEdit[TargetRowUp(row)]);
      return true;
    case Qt::Key_Down:
      FocusWithCaretAtStart(CountEdit[TargetRowDown(row)]);
      return true;
    case Qt::Key_Left:
      if (edit->SelectionStart() != 0) return false;
      FocusWithCaretAtEnd(AmountEdit[row]);
      return true;
    default:
      return false;
  }
}

// Shift+Insert: the clipboard text goes in unfiltered, as far as the field's length allows.
void TForm1::PasteLimited(TREdit* edit) {
  Guarded([this, edit] {
    const std::optional<std::string> text = services_.clipboard.Text();
    if (!text) return;
    const qsizetype kept = edit->text().size() - edit->selectedText().size();
    const std::string pasted =
        PastedText(edit->Field().column, *text, static_cast<std::size_t>(kept));
    if (!pasted.empty()) edit->insert(QString::fromStdString(pasted));
  });
}

void TForm1::CopySelection(TREdit* edit) {
  if (!edit->hasSelectedText()) return;
  Guarded([this, edit] { services_.clipboard.SetText(edit->selectedText().toStdString()); });
}

bool TForm1::EditMouseDown(TREdit* edit, QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return false;
  edit->setFocus(Qt::OtherFocusReason);
  (edit->IsAmount() ? pop : pop2)->popup(event->globalPosition().toPoint());
  return true;
}

void TForm1::EditMouseUp() {
  ShowCaretOfFocusedField();
}

// The list never keeps the focus: it passes it on to the first amount.
void TForm1::lvEnter() {
  FocusWithCaretAtEnd(AmountEdit[0]);
}

// --- context menus

namespace {

// While the menu opens, a clipboard that cannot be read just offers nothing to paste.
std::optional<std::string> ClipboardTextOrNothing(const Clipboard& clipboard) {
  try {
    return clipboard.Text();
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

}  // namespace

void TForm1::popPopup() {
  const TREdit* edit = FocusedField();
  kop->setEnabled(edit && !edit->text().isEmpty());
  const std::optional<std::string> text = ClipboardTextOrNothing(services_.clipboard);
  einf->setEnabled(text && PastedAmount(*text));
  lschen1->setEnabled(true);
}

void TForm1::pop2Popup() {
  const TREdit* edit = FocusedField();
  kop2->setEnabled(edit && !edit->text().isEmpty());
  const std::optional<std::string> text = ClipboardTextOrNothing(services_.clipboard);
  einf2->setEnabled(text && PastedCount(*text));
  Lschen2->setEnabled(true);
}

void TForm1::kopClick() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  Guarded([this, edit] { services_.clipboard.SetText(edit->text().toStdString()); });
}

void TForm1::einfClick() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  Guarded([this, edit] {
    const std::optional<std::string> text = services_.clipboard.Text();
    if (!text) return;
    if (const auto amount = PastedAmount(*text)) sheet_.SetText(edit->Field(), *amount);
  });
}

void TForm1::einf2Click() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  Guarded([this, edit] {
    // The clipboard may have changed since the menu opened.
    const std::optional<std::string> text = services_.clipboard.Text();
    if (!text) return;
    if (const auto count = PastedCount(*text)) sheet_.SetText(edit->Field(), *count);
  });
}

void TForm1::lschen1Click() {
  if (const TREdit* edit = FocusedField()) sheet_.SetText(edit->Field(), "");
}

}  // namespace pavenzo
