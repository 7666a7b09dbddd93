#pragma once

#include "core/sheet.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"

#include <QObject>
#include <QPoint>

#include <optional>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QWidget;

namespace pavenzo {

class TREdit;

// The context menus of the entry fields: `pop` for the amounts and `pop2` for the counts, each
// with copy, paste and clear for the focused field. What they may paste is the typing rules'.
class FieldMenus : public QObject {
 public:
  FieldMenus(QWidget* window, PayoutSheet& sheet, Clipboard& clipboard, ErrorHandler& errors);

  // The right button went down in the field: it takes the focus and its menu opens at `at`.
  void Popup(TREdit* edit, QPoint at);

  QMenu* pop;
  QAction* kop;
  QAction* einf;
  QAction* lschen1;
  QMenu* pop2;
  QAction* kop2;
  QAction* einf2;
  QAction* Lschen2;

 private:
  void popPopup();
  void pop2Popup();
  void kopClick();
  void einfClick();
  void einf2Click();
  void lschen1Click();
  // What the field takes from the clipboard's text, if anything.
  using PasteRule = std::optional<std::string> (*)(std::string_view clipboard);
  void ShowEnabled(QAction* copy, QAction* paste, QAction* clear, PasteRule pasted);
  void PasteInto(const TREdit* edit, PasteRule pasted);
  TREdit* FocusedField() const;

  QWidget* window_;
  PayoutSheet& sheet_;
  Clipboard& clipboard_;
  ErrorHandler& errors_;
};

}  // namespace pavenzo
