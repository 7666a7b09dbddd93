#pragma once

#include "platform/clipboard.h"
#include "platform/error_handler.h"
#include "ui/command_table.h"
#include "ui/denomination_dialog.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/printing.h"
#include "ui/printing/record_header_dialog.h"

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QSettings;

namespace pavenzo {

class SheetDenominations;
class TForm1;

// The context menu of the result list: the list printed or saved as PDF, the bank order copied,
// a persons list printed, and the denominations asked for. It is attached to a window from
// outside; a window without it is the window as it always was.
class ResultMenu : public QObject {
  Q_OBJECT
 public:
  struct Dependencies {
    PrintDialogs& dialogs;
    DenominationAsker& denominationAsker;
    ErrorHandler& errors;
    Clipboard& clipboard;
    QSettings& settings;
    Printing& printing;
    RecordHeaderAsker& recordHeader;
  };

  // Belongs to the window and goes with it; the denominations are the window's too.
  ResultMenu(TForm1& form, SheetDenominations& denominations, Dependencies dependencies);

  QMenu* Menu() const { return menu_; }
  QAction* PrintAction() const { return print_; }
  QAction* SavePdfAction() const { return savePdf_; }
  QAction* BankOrderAction() const { return bankOrder_; }
  QAction* PersonsListAction() const { return personsList_; }
  QAction* DenominationsAction() const { return chooseDenominations_; }

  void PrintList();
  void SaveListAsPdf();
  void CopyBankOrder();
  void PrintPersonsList();
  // As the menu prints a persons list, with the file already chosen (dropped onto the list).
  void PrintPersonsListFrom(const std::string& path);
  void ChooseDenominations();

 private:
  void CreateActions();
  QAction* AddItem(const QString& text, void (ResultMenu::*action)(), Condition applies);
  void AttachToResultList();
  void Popup(const QPoint& position);
  void PopupFromKeyboard();
  void ShowEnabledStates();
  bool Applies(const QAction* item) const;

  TForm1& form_;
  SheetDenominations& denominations_;
  Dependencies dependencies_;
  QMenu* menu_ = nullptr;
  QAction* print_ = nullptr;
  QAction* savePdf_ = nullptr;
  QAction* bankOrder_ = nullptr;
  QAction* personsList_ = nullptr;
  QAction* chooseDenominations_ = nullptr;
  // Each item with the condition under which it applies, as the window's commands have theirs.
  std::vector<std::pair<QAction*, Condition>> conditions_;
  // The payout record's head as last filled in.
  print::RecordHeader recordHeader_;
};

}  // namespace pavenzo
