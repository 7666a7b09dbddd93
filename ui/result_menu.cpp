/*
 * Builds the context menu of the result list and carries out its items. Each item is stored with a
 * condition that the window answers: all are asked when the menu is about to show, and the
 * commands on the list itself ask again before they act. The list is read from the window's sheet
 * at the moment of the command, and the denominations come from the SheetDenominations passed in.
 * Printing, saving and copying run through RunGuarded with the error handler from the
 * dependencies.
 */
#include "ui/result_menu.h"

#include "print/pdf_file.h"
#include "print/record_painter.h"
#include "print/report_document.h"
#include "reports/payroll_lines.h"
#include "reports/report_content.h"
#include "ui/Unit1.h"
#include "ui/persons_list_file.h"
#include "ui/sheet_denominations.h"

#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTreeWidget>

#include <utility>

namespace pavenzo {

// The form as QObject parent ties this object's life to the window. The head is loaded once here
// and then kept in memory, so a date the user enters comes back in the next dialog although the
// settings do not hold it.
ResultMenu::ResultMenu(TForm1& form, SheetDenominations& denominations, Dependencies dependencies)
    : QObject(&form),
      form_(form),
      denominations_(denominations),
      dependencies_(dependencies),
      recordHeader_(LoadRecordHeader(dependencies.settings)) {
  CreateActions();
  AttachToResultList();
}

void ResultMenu::CreateActions() {
  menu_ = new QMenu(&form_);
  menu_->setObjectName(QStringLiteral("resultPop"));
  print_ = AddItem(QStringLiteral("&Drucken…"), &ResultMenu::PrintList, Condition::HasResult);
  savePdf_ = AddItem(QStringLiteral("Als &PDF speichern…"), &ResultMenu::SaveListAsPdf,
                     Condition::HasResult);
  bankOrder_ = AddItem(QStringLiteral("&Bankbestellung kopieren"), &ResultMenu::CopyBankOrder,
                       Condition::HasResult);
  menu_->addSeparator();
  personsList_ = AddItem(QStringLiteral("P&ersonenliste drucken…"), &ResultMenu::PrintPersonsList,
                         Condition::Always);
  chooseDenominations_ =
      AddItem(QStringLiteral("&Stückelung…"), &ResultMenu::ChooseDenominations, Condition::Always);
  // Emitted before the menu appears, whether it was opened by mouse or keyboard, so the enabled
  // states are fresh each time.
  connect(menu_, &QMenu::aboutToShow, this, &ResultMenu::ShowEnabledStates);
}

// Items must be added here to be known to ShowEnabledStates and Applies; the separator goes in
// directly and has no condition.
QAction* ResultMenu::AddItem(const QString& text, void (ResultMenu::*action)(), Condition applies) {
  QAction* item = menu_->addAction(text, this, action);
  conditions_.emplace_back(item, applies);
  return item;
}

void ResultMenu::AttachToResultList() {
  // With this policy the list emits customContextMenuRequested instead of handling the menu event
  // itself.
  form_.lv->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(form_.lv, &QWidget::customContextMenuRequested, this, &ResultMenu::Popup);
  // The list never keeps the focus, so the keyboard's menu keys open its menu from anywhere in
  // the window, as no other key of the window uses them.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(keys, &form_);
    connect(shortcut, &QShortcut::activated, this, &ResultMenu::PopupFromKeyboard);
  }
}

void ResultMenu::Popup(const QPoint& position) {
  // A list view reports the place in the coordinates of its viewport.
  menu_->popup(form_.lv->viewport()->mapToGlobal(position));
}

// From the keyboard the first item that can be chosen is marked, as menus do; a separator
// counts as enabled but cannot be chosen.
void ResultMenu::PopupFromKeyboard() {
  // popup does not wait for a choice, and it emits aboutToShow before returning, so the states
  // tested below are already up to date.
  Popup(QPoint(0, 0));
  for (QAction* action : menu_->actions()) {
    if (action->isEnabled() && !action->isSeparator()) {
      menu_->setActiveAction(action);
      return;
    }
  }
}

// The list can only be printed while there is one.
void ResultMenu::ShowEnabledStates() {
  for (const auto& [item, applies] : conditions_) item->setEnabled(form_.ConditionHolds(applies));
}

bool ResultMenu::Applies(const QAction* item) const {
  for (const auto& [known, applies] : conditions_) {
    if (known == item) return form_.ConditionHolds(applies);
  }
  // An action that did not come from AddItem never applies.
  return false;
}

void ResultMenu::PrintList() {
  // This can be called without the menu, when the item's enabled state may be out of date, so the
  // window is asked again.
  if (!Applies(print_)) return;
  RunGuarded(dependencies_.errors, [this] {
    const print::Document document = print::ReportDocument(form_.Sheet());
    dependencies_.printing.Print(&form_, document, dependencies_.dialogs);
  });
}

void ResultMenu::SaveListAsPdf() {
  if (!Applies(savePdf_)) return;
  RunGuarded(dependencies_.errors, [this] {
    const std::optional<std::string> path = dependencies_.dialogs.AskPdfPath(&form_);
    if (!path) return;
    print::SavePdf(print::ReportDocument(form_.Sheet()), QString::fromStdString(*path));
    // An exception from SavePdf skips this line, so the folder of a failed save is not remembered.
    dependencies_.dialogs.PdfSaved(*path);
  });
}

void ResultMenu::CopyBankOrder() {
  if (!Applies(bankOrder_)) return;
  RunGuarded(dependencies_.errors, [this] {
    // The list's pieces, as the chosen denominations pay them, with the list's total.
    dependencies_.clipboard.SetText(
        BankOrderClipboardText(BankOrder(form_.Sheet().Pieces(), denominations_.Choice().packSizes),
                               MakeReportContent(form_.Sheet()).total));
  });
}

void ResultMenu::PrintPersonsList() {
  const std::optional<std::string> path = dependencies_.dialogs.AskPersonsListPath(&form_);
  if (path) PrintPersonsListFrom(*path);
}

void ResultMenu::PrintPersonsListFrom(const std::string& path) {
  RunGuarded(dependencies_.errors, [this, &path] {
    const DenominationChoice& choice = denominations_.Choice();
    // Read before the head is asked for, so that an unusable list is reported before the user has
    // typed anything. Only a list that was read gets into the recent files.
    print::RecordFacts facts = ReadRecordFacts(path, choice);
    dependencies_.dialogs.PersonsListRead(path);
    const std::optional<print::RecordHeader> header =
        dependencies_.recordHeader.Ask(&form_, recordHeader_);
    if (!header) return;
    // Kept and saved before printing, so the entries survive a cancelled print dialog or an error
    // while printing.
    recordHeader_ = *header;
    SaveRecordHeader(dependencies_.settings, recordHeader_);
    facts.header = recordHeader_;
    // The facts are moved away here, so the head must be in them by now. The file's rows are read
    // anew through RecordPass, with the same choice as the facts.
    const print::Document document =
        print::RecordDocument(std::move(facts), RecordPass(path, choice));
    dependencies_.printing.Print(&form_, document, dependencies_.dialogs);
  });
}

void ResultMenu::ChooseDenominations() {
  const std::optional<DenominationChoice> chosen =
      dependencies_.denominationAsker.Ask(&form_, denominations_.Choice());
  // Cancelling leaves the denominations alone; otherwise Change saves the new choice and hands it
  // to the sheet.
  if (chosen) denominations_.Change(*chosen);
}

}  // namespace pavenzo
