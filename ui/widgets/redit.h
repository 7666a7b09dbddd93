#pragma once

#include "core/sheet.h"
#include "ui/widgets/wide_caret.h"

#include <QLineEdit>

namespace pavenzo {

// One of the 60 entry fields: borderless, text right-aligned, knowing its row (Tag) and
// column. It selects its whole text whenever it gets the focus other than by a mouse click.
class TREdit : public QLineEdit {
  Q_OBJECT
 public:
  TREdit(QWidget* parent, FieldRef field);

  FieldRef Field() const { return field_; }
  int Tag() const { return field_.row; }
  bool IsAmount() const { return field_.column == Column::Amount; }

  void SetBackground(const QColor& color);
  QColor Background() const;

  // Caret at `position`, nothing selected.
  void PlaceCaret(int position);
  // The focus, with nothing selected and the caret after the last character or before the first.
  void FocusWithCaretAtEnd();
  void FocusWithCaretAtStart();
  // Where the selection starts, or the caret stands when nothing is selected.
  int SelectionStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

  WideCaret& Caret() const { return *caret_; }
  // The style without Qt's narrow caret, given to the field when it first gets the focus: only
  // a field with the focus shows a caret.
  void UseCaretStyle(QStyle* caretStyle) { caretStyle_ = caretStyle; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  FieldRef field_;
  WideCaret* caret_;
  QStyle* caretStyle_ = nullptr;
};

// Gives the field the style without Qt's narrow caret, and shows the wide one.
void ShowWideCaret(TREdit* field, QStyle* caretStyle);

}  // namespace pavenzo
