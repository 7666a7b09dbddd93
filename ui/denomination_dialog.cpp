/*
 * Builds a modal form from a choice and reads its fields back into a new one. Once the form is
 * built, a toggled box or a changed rule runs ShowOkState, which reads the choice from the fields
 * again and enables or disables OK. The fields hold the whole state, so the choice passed in is
 * not altered. The asker returns the new choice only when the dialog was accepted.
 */
#include "ui/denomination_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pavenzo {
namespace {

QString ValueCaption(int index) {
  return QString::fromStdString(DenominationEuroText(index)) + QStringLiteral(" €");
}

QString PackCaption(int index) {
  return UnitOf(index) == PackUnit::Bundle ? QStringLiteral("Bündel zu")
                                           : QStringLiteral("Rolle zu");
}

}  // namespace

DenominationDialog::DenominationDialog(const DenominationChoice& choice, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Stückelung"));
  // The order matters: CreateRows makes the layout that the other two add to, and ShowOkState uses
  // both the rules and the buttons.
  CreateRows(choice);
  CreateRules(choice);
  CreateButtons();
  ShowOkState();
}

void DenominationDialog::CreateRows(const DenominationChoice& choice) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  for (int i = 0; i < DenominationCount; ++i) {
    boxes_[i] = new QCheckBox(ValueCaption(i), this);
    boxes_[i]->setChecked(choice.set.Contains(i));
    // Connected after setChecked, since a call of ShowOkState during the filling would reach for
    // rules_ and buttons_ while they are still null.
    connect(boxes_[i], &QCheckBox::toggled, this, &DenominationDialog::ShowOkState);
    sizes_[i] = new QSpinBox(this);
    sizes_[i]->setRange(1, static_cast<int>(MaxPackSize));
    sizes_[i]->setValue(static_cast<int>(choice.packSizes[i]));
    sizes_[i]->setSuffix(QStringLiteral(" Stück"));
    auto* caption = new QLabel(PackCaption(i), this);
    caption->setBuddy(sizes_[i]);
    grid->addWidget(boxes_[i], i, 0);
    grid->addWidget(caption, i, 1);
    grid->addWidget(sizes_[i], i, 2);
  }
}

void DenominationDialog::CreateRules(const DenominationChoice& choice) {
  rules_ = new PayoutRulesFields(choice.rules, this);
  connect(rules_, &PayoutRulesFields::Changed, this, &DenominationDialog::ShowOkState);
  layout()->addWidget(rules_);
}

void DenominationDialog::CreateButtons() {
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout()->addWidget(buttons_);
}

// Without any denomination nothing could be paid.
void DenominationDialog::ShowOkState() {
  const DenominationSet set = Choice().set;
  // Asked before the test for an empty set, so that the && cannot skip it.
  const bool rulesUsable = rules_->ShowProblem(set);
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(!set.IsEmpty() && rulesUsable);
}

DenominationChoice DenominationDialog::Choice() const {
  DenominationChoice choice;
  choice.set = DenominationSet::None();
  for (int i = 0; i < DenominationCount; ++i) {
    // The set was emptied above because a new choice starts with every denomination. The shift
    // binds tighter than the |: with bits 0 and 2 set (5), a checked box 3 adds 8 and gives 13.
    if (boxes_[i]->isChecked()) choice.set = DenominationSet::FromBits(choice.set.Bits() | 1u << i);
    choice.packSizes[i] = static_cast<std::uint32_t>(sizes_[i]->value());
  }
  choice.rules = rules_->Rules(choice.set);
  return choice;
}

std::optional<DenominationChoice> QtDenominationAsker::Ask(QWidget* parent,
                                                           const DenominationChoice& current) {
  DenominationDialog dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace pavenzo
