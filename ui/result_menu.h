#pragma once

#include "platform/error_handler.h"
#include "ui/print_dialogs.h"

#include <QObject>

class QAction;
class QMenu;
class QPoint;

namespace pavenzo {

class TForm1;

// The context menu of the result list: the list printed or saved as PDF. It is attached to a
// window from outside; a window without it is the window as it always was.
class ResultMenu : public QObject {
  Q_OBJECT
 public:
  struct Services {
    PrintDialogs& dialogs;
    ErrorHandler& errors;
  };

  // Belongs to the window and goes with it.
  ResultMenu(TForm1& form, Services services);

  QMenu* Menu() const { return menu_; }
  QAction* PrintAction() const { return print_; }
  QAction* SavePdfAction() const { return savePdf_; }

  void PrintList();
  void SaveListAsPdf();

 private:
  void CreateActions();
  void AttachToResultList();
  void Popup(const QPoint& position);
  void PopupFromKeyboard();
  void ShowEnabledStates();

  TForm1& form_;
  Services services_;
  QMenu* menu_ = nullptr;
  QAction* print_ = nullptr;
  QAction* savePdf_ = nullptr;
};

}  // namespace pavenzo
