#pragma once

#include "core/exact_breakdown.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"
#include "ui/denomination_choice.h"
#include "ui/denomination_dialog.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/printing.h"
#include "ui/printing/record_header_dialog.h"

#include <QObject>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPoint;
class QSettings;

namespace pavenzo {

class TForm1;

// The context menu of the result list: the list printed or saved as PDF, the bank order copied,
// a persons list printed, and the choice of denominations, kept in the settings. It is attached
// to a window from outside; a window without it is the window as it always was.
class ResultMenu : public QObject {
  Q_OBJECT
 public:
  struct Dependencies {
    PrintDialogs& dialogs;
    DenominationAsker& denominations;
    ErrorHandler& errors;
    Clipboard& clipboard;
    QSettings& settings;
    Printing& printing;
    RecordHeaderAsker& recordHeader;
  };

  // Belongs to the window and goes with it.
  ResultMenu(TForm1& form, Dependencies dependencies);

  QMenu* Menu() const { return menu_; }
  QAction* PrintAction() const { return print_; }
  QAction* SavePdfAction() const { return savePdf_; }
  QAction* BankOrderAction() const { return bankOrder_; }
  QAction* PersonsListAction() const { return personsList_; }
  QAction* DenominationsAction() const { return denominations_; }
  const DenominationChoice& Choice() const { return choice_; }
  // "ohne 500 €" on the maker label's line while any denomination is left out.
  QLabel* Hint() const { return hint_; }

  void PrintList();
  void SaveListAsPdf();
  void CopyBankOrder();
  void PrintPersonsList();
  // As the menu prints a persons list, with the file already chosen (dropped onto the list).
  void PrintPersonsListFrom(const std::string& path);
  void ChooseDenominations();

 private:
  void CreateActions();
  void AttachToResultList();
  void Popup(const QPoint& position);
  void PopupFromKeyboard();
  void ShowEnabledStates();
  void CreateHint();
  void ShowHint(const QString& text);
  void ApplyChoice();

  TForm1& form_;
  Dependencies dependencies_;
  QMenu* menu_ = nullptr;
  QAction* print_ = nullptr;
  QAction* savePdf_ = nullptr;
  QAction* bankOrder_ = nullptr;
  QAction* personsList_ = nullptr;
  QAction* denominations_ = nullptr;
  QLabel* hint_ = nullptr;
  DenominationChoice choice_;
  // The payout record's head as last filled in.
  print::RecordHeader recordHeader_;
  // The sheet's breakdown while any denomination is left out.
  std::unique_ptr<ExactBreakdown> breakdown_;
};

}  // namespace pavenzo
