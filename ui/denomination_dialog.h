#pragma once

#include "ui/denomination_choice.h"
#include "ui/payout_rules_fields.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QSpinBox;
class QWidget;

namespace pavenzo {

// "Stückelung": the fifteen denominations as check boxes, each with the size of its bundle or
// roll, and below them the rules an envelope follows. Its one value is the choice as the fields
// show it; OK is offered while at least one denomination is chosen and the rules can be used.
class DenominationDialog : public QDialog {
  Q_OBJECT
 public:
  DenominationDialog(const DenominationChoice& choice, QWidget* parent = nullptr);

  DenominationChoice Choice() const;

  QCheckBox* Box(int index) const { return boxes_[index]; }
  QSpinBox* PackSize(int index) const { return sizes_[index]; }
  PayoutRulesFields* Rules() const { return rules_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 private:
  void CreateRows(const DenominationChoice& choice);
  void CreateRules(const DenominationChoice& choice);
  void CreateButtons();
  void ShowOkState();

  std::array<QCheckBox*, DenominationCount> boxes_{};
  std::array<QSpinBox*, DenominationCount> sizes_{};
  PayoutRulesFields* rules_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

// Asks for a choice; tests replace it, as they replace every modal dialog.
class DenominationAsker {
 public:
  virtual ~DenominationAsker() = default;
  // The new choice, or nothing when the user cancels.
  virtual std::optional<DenominationChoice> Ask(QWidget* parent,
                                                const DenominationChoice& current) = 0;
};

class QtDenominationAsker : public DenominationAsker {
 public:
  std::optional<DenominationChoice> Ask(QWidget* parent,
                                        const DenominationChoice& current) override;
};

}  // namespace pavenzo
