#pragma once

#include "core/denominations.h"
#include "core/payout_rules.h"

#include <QGroupBox>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace pavenzo {

// "Regeln je Person": the largest note and the minimum pieces an envelope gets, and the step a
// persons list's cash is rounded down to. Empty fields are no rule. What cannot be used is said in
// German below the fields.
class PayoutRulesFields : public QGroupBox {
  Q_OBJECT
 public:
  PayoutRulesFields(const PayoutRules& rules, QWidget* parent);

  // The rules as the fields show them, for a payout with `set`; whatever the fields hold that
  // cannot be used is left out.
  PayoutRules Rules(DenominationSet set) const;
  // Shows why the fields cannot be used with `set`, and hides the message when they can;
  // returns whether they can.
  bool ShowProblem(DenominationSet set);

  QComboBox* LargestNote() const { return largestNote_; }
  QLineEdit* Minimum() const { return minimum_; }
  QComboBox* Round() const { return round_; }
  QLabel* Problem() const { return problem_; }

 signals:
  void Changed();

 private:
  void CreateLargestNote(const PayoutRules& rules);
  void CreateMinimum(const PayoutRules& rules);
  void CreateRound(const PayoutRules& rules);
  void CreateProblem();
  // The largest note as the only rule.
  PayoutRules LargestNoteRule() const;
  std::string ProblemWith(DenominationSet set) const;

  QComboBox* largestNote_ = nullptr;
  QLineEdit* minimum_ = nullptr;
  QComboBox* round_ = nullptr;
  QLabel* problem_ = nullptr;
};

}  // namespace pavenzo
