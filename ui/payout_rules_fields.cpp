/*
 * Shows the three payout rules as form rows and builds a PayoutRules from them on request. A
 * change only emits Changed; the text is checked when ShowProblem or Rules is called with the
 * chosen denominations. Both work out the largest note first, because it narrows the set that the
 * minimum pieces are checked against.
 */
#include "ui/payout_rules_fields.h"

#include "core/german_number.h"
#include "ui/minimum_pieces_text.h"
#include "ui/payout_rules_settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace pavenzo {
namespace {

// The notes an envelope may be limited to: 500 € down to 5 €.
bool IsLargestNoteChoice(int index) {
  // In cents: 500 is the 5 € note, and the coins fall below it.
  return DenominationCents[index] >= 500;
}

}  // namespace

PayoutRulesFields::PayoutRulesFields(const PayoutRules& rules, QWidget* parent)
    : QGroupBox(QStringLiteral("Regeln je Person"), parent) {
  // The layout must exist before the Create calls, which each add a row to it; their order is the
  // order on screen.
  setLayout(new QFormLayout);
  CreateLargestNote(rules);
  CreateMinimum(rules);
  CreateRound(rules);
  CreateProblem();
}

void PayoutRulesFields::CreateLargestNote(const PayoutRules& rules) {
  largestNote_ = new QComboBox(this);
  // Denomination indexes start at 0, so -1 can stand for no limit.
  largestNote_->addItem(QStringLiteral("keine Grenze"), -1);
  // Values fall as the index rises, so the loop may end at the first one below 5 €.
  for (int i = 0; i < DenominationCount && IsLargestNoteChoice(i); ++i) {
    largestNote_->addItem(QString::fromStdString(DenominationEuroText(i)) + QStringLiteral(" €"),
                          i);
  }
  if (rules.maxNote) largestNote_->setCurrentIndex(largestNote_->findData(*rules.maxNote));
  // Connected after the given rule has been selected, so that filling the field does not emit
  // Changed.
  connect(largestNote_, &QComboBox::currentIndexChanged, this, &PayoutRulesFields::Changed);
  static_cast<QFormLayout*>(layout())->addRow(QStringLiteral("&Größter Schein:"), largestNote_);
}

void PayoutRulesFields::CreateMinimum(const PayoutRules& rules) {
  minimum_ = new QLineEdit(QString::fromStdString(MinimumPiecesText(rules.minimum)), this);
  minimum_->setPlaceholderText(QStringLiteral("etwa 5=1 1=2"));
  minimum_->setToolTip(
      QStringLiteral("Je Wert WERT=STÜCK (1 bis 99 Stück), getrennt durch Leerzeichen: so viele "
                     "Stücke erhält jeder Umschlag, wo der Betrag es erlaubt"));
  connect(minimum_, &QLineEdit::textChanged, this, &PayoutRulesFields::Changed);
  static_cast<QFormLayout*>(layout())->addRow(QStringLiteral("&Mindestens:"), minimum_);
}

// The sheet's result list has no place for what goes by transfer, so only the persons list
// rounds, as the command's list of a sheet does not either.
void PayoutRulesFields::CreateRound(const PayoutRules& rules) {
  round_ = new QComboBox(this);
  round_->addItem(QStringLiteral("nicht runden"), 0);
  for (const std::int64_t step : RoundSteps) {
    round_->addItem(QString::fromStdString(FormatMoneyCents(step)) + QStringLiteral(" €"),
                    static_cast<qlonglong>(step));
  }
  // findData gives -1 for a step that is not offered; max turns that into the first entry, "nicht
  // runden".
  round_->setCurrentIndex(std::max(0, round_->findData(static_cast<qlonglong>(rules.roundCents))));
  round_->setToolTip(
      QStringLiteral("Das Bargeld jeder Person der gedruckten Personenliste auf ein Vielfaches "
                     "abrunden; der Rest wird überwiesen"));
  connect(round_, &QComboBox::currentIndexChanged, this, &PayoutRulesFields::Changed);
  static_cast<QFormLayout*>(layout())->addRow(QStringLiteral("Personenliste bar &abrunden auf:"),
                                              round_);
}

void PayoutRulesFields::CreateProblem() {
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("rulesProblem"));
  // The message quotes what was typed, which is never markup.
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->hide();
  static_cast<QFormLayout*>(layout())->addRow(problem_);
}

PayoutRules PayoutRulesFields::LargestNoteRule() const {
  PayoutRules rules;
  const int note = largestNote_->currentData().toInt();
  if (note >= 0) rules.maxNote = note;
  return rules;
}

PayoutRules PayoutRulesFields::Rules(DenominationSet set) const {
  PayoutRules rules = LargestNoteRule();
  // Reading stops at the first bad item: "5=1 x 1=2" gives only the minimum for 5 €, provided that
  // 5 € is paid out at all.
  rules.minimum =
      ReadMinimumPieces(minimum_->text().toStdString(), EffectiveSet(set, rules)).minimum;
  rules.roundCents = round_->currentData().toLongLong();
  return rules;
}

std::string PayoutRulesFields::ProblemWith(DenominationSet set) const {
  const DenominationSet paying = EffectiveSet(set, LargestNoteRule());
  // An empty set is not blamed on the largest note. With only 50 € chosen and 20 € as the largest
  // note, nothing is left to pay with, and that is reported before the minimum pieces are looked
  // at.
  if (!set.IsEmpty() && paying.IsEmpty()) {
    return "Unter dem größten Schein bleibt keine gewählte Stückelung übrig";
  }
  return ReadMinimumPieces(minimum_->text().toStdString(), paying).problem;
}

bool PayoutRulesFields::ShowProblem(DenominationSet set) {
  const QString problem = QString::fromStdString(ProblemWith(set));
  problem_->setText(problem);
  problem_->setVisible(!problem.isEmpty());
  return problem.isEmpty();
}

}  // namespace pavenzo
