#pragma once

#include "core/sheet.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"
#include "ui/widgets/field_column.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QString;
class QWidget;

namespace pavenzo {

class FieldMenus;
class KeyCommands;
class TREdit;

// What the entry fields do with keys and the mouse, watched before the fields see them: the
// window's key commands first, then the arrows between fields, then typing, which takes only
// what the typing rules allow. Also the right-button menus, and the result list, which passes
// the focus on to the first amount.
class FieldInput : public QObject {
 public:
  struct Dependencies {
    const PayoutSheet& sheet;
    FieldColumn& amounts;
    FieldColumn& counts;
    QWidget* list;
    Clipboard& clipboard;
    ErrorHandler& errors;
    FieldMenus& menus;
    KeyCommands& keys;
    // Shows the focused field's caret again after a key or a click.
    std::function<void()> showCaret;
  };

  FieldInput(QObject* parent, Dependencies dependencies);

  // Starts watching the field (or the list).
  void Watch(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FieldKeyPress(TREdit* edit, const QKeyEvent* event);
  bool RefusesTyping(const TREdit* edit, const QString& text) const;
  bool ArrowKeyDown(TREdit* edit, const QKeyEvent* event);
  int TargetRowUp(int row) const;
  int TargetRowDown(int row) const;
  void PasteLimited(TREdit* edit);
  void CopySelection(TREdit* edit);
  bool EditMouseDown(TREdit* edit, const QMouseEvent* event);
  void lvEnter();

  Dependencies dependencies_;
};

}  // namespace pavenzo
