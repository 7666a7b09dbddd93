#include "ui/result_menu.h"

#include "core/exact_breakdown.h"
#include "print/pdf_file.h"
#include "print/record_painter.h"
#include "print/report_document.h"
#include "reports/payroll_lines.h"
#include "reports/report_content.h"
#include "ui/Unit1.h"
#include "ui/denomination_hint.h"
#include "ui/persons_list_file.h"
#include "ui/widgets/picture.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QTreeWidget>

#include <utility>

namespace pavenzo {

ResultMenu::ResultMenu(TForm1& form, Dependencies dependencies)
    : QObject(&form),
      form_(form),
      dependencies_(dependencies),
      choice_(LoadDenominationChoice(dependencies.settings)),
      recordHeader_(LoadRecordHeader(dependencies.settings)) {
  CreateActions();
  AttachToResultList();
  CreateHint();
  ApplyChoice();
}

void ResultMenu::CreateHint() {
  const QLabel* maker = form_.Label3;
  hint_ = new QLabel(&form_);
  hint_->setObjectName(QStringLiteral("denominationHint"));
  hint_->setFont(maker->font());
  hint_->setPalette(maker->palette());
  hint_->setCursor(maker->cursor());
  const int left = maker->geometry().right() + 12;
  hint_->setGeometry(left, maker->y(), form_.width() - left - 12, maker->height());
  // Under the inactive snapshot, so that it is greyed with the rest of the window.
  if (form_.Snapshot) hint_->stackUnder(form_.Snapshot);
  hint_->hide();
}

// Cut with "…" where the line is too long for its place; the whole text stays readable as the
// tool tip and for the screen reader.
void ResultMenu::ShowHint(const QString& text) {
  hint_->setText(hint_->fontMetrics().elidedText(text, Qt::ElideRight, hint_->width()));
  hint_->setToolTip(text);
  hint_->setAccessibleDescription(text);
}

// Every denomination chosen and no rule, the sheet keeps its own breakdown and the window is as
// it was.
void ResultMenu::ApplyChoice() {
  std::unique_ptr<ExactBreakdown> next;
  if (!choice_.SheetAsAlways()) {
    next = std::make_unique<ExactBreakdown>(EffectiveSet(choice_.set, choice_.rules));
  }
  form_.Sheet().UseBreakdown(next.get(), choice_.rules.minimum);
  breakdown_ = std::move(next);
  ShowHint(QString::fromStdString(DenominationHintText(choice_)));
  hint_->setVisible(!choice_.Plain());
}

void ResultMenu::CreateActions() {
  menu_ = new QMenu(&form_);
  menu_->setObjectName(QStringLiteral("resultPop"));
  print_ = menu_->addAction(QStringLiteral("&Drucken…"), this, &ResultMenu::PrintList);
  savePdf_ =
      menu_->addAction(QStringLiteral("Als &PDF speichern…"), this, &ResultMenu::SaveListAsPdf);
  bankOrder_ = menu_->addAction(QStringLiteral("&Bankbestellung kopieren"), this,
                                &ResultMenu::CopyBankOrder);
  menu_->addSeparator();
  personsList_ = menu_->addAction(QStringLiteral("P&ersonenliste drucken…"), this,
                                  &ResultMenu::PrintPersonsList);
  denominations_ =
      menu_->addAction(QStringLiteral("&Stückelung…"), this, &ResultMenu::ChooseDenominations);
  connect(menu_, &QMenu::aboutToShow, this, &ResultMenu::ShowEnabledStates);
}

void ResultMenu::AttachToResultList() {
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
  const bool hasResult = form_.Sheet().HasResult();
  print_->setEnabled(hasResult);
  savePdf_->setEnabled(hasResult);
  bankOrder_->setEnabled(hasResult);
}

void ResultMenu::PrintList() {
  if (!form_.Sheet().HasResult()) return;
  RunGuarded(dependencies_.errors, [this] {
    const print::Document document = print::ReportDocument(form_.Sheet());
    dependencies_.printing.Print(&form_, document, dependencies_.dialogs);
  });
}

void ResultMenu::SaveListAsPdf() {
  if (!form_.Sheet().HasResult()) return;
  RunGuarded(dependencies_.errors, [this] {
    const std::optional<std::string> path = dependencies_.dialogs.AskPdfPath(&form_);
    if (!path) return;
    print::SavePdf(print::ReportDocument(form_.Sheet()), QString::fromStdString(*path));
    dependencies_.dialogs.PdfSaved(*path);
  });
}

void ResultMenu::CopyBankOrder() {
  if (!form_.Sheet().HasResult()) return;
  RunGuarded(dependencies_.errors, [this] {
    // The list's pieces, as the chosen denominations pay them, with the list's total.
    dependencies_.clipboard.SetText(
        BankOrderClipboardText(BankOrder(form_.Sheet().Pieces(), choice_.packSizes),
                               MakeReportContent(form_.Sheet()).total));
  });
}

void ResultMenu::PrintPersonsList() {
  const std::optional<std::string> path = dependencies_.dialogs.AskPersonsListPath(&form_);
  if (path) PrintPersonsListFrom(*path);
}

void ResultMenu::PrintPersonsListFrom(const std::string& path) {
  RunGuarded(dependencies_.errors, [this, &path] {
    print::RecordFacts facts = ReadRecordFacts(path, choice_);
    dependencies_.dialogs.PersonsListRead(path);
    const std::optional<print::RecordHeader> header =
        dependencies_.recordHeader.Ask(&form_, recordHeader_);
    if (!header) return;
    recordHeader_ = *header;
    SaveRecordHeader(dependencies_.settings, recordHeader_);
    facts.header = recordHeader_;
    const print::Document document =
        print::RecordDocument(std::move(facts), RecordPass(path, choice_));
    dependencies_.printing.Print(&form_, document, dependencies_.dialogs);
  });
}

void ResultMenu::ChooseDenominations() {
  const std::optional<DenominationChoice> chosen = dependencies_.denominations.Ask(&form_, choice_);
  if (!chosen || *chosen == choice_) return;
  choice_ = *chosen;
  SaveDenominationChoice(dependencies_.settings, choice_);
  ApplyChoice();
}

}  // namespace pavenzo
