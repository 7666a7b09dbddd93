#include "core/sheet.h"

#include "core/amount.h"
#include "core/german_number.h"

#include <cmath>
#include <string>
#include <utility>

namespace pavenzo {
namespace {

constexpr std::array<std::uint16_t, 9> EuroValues = {50000, 20000, 10000, 5000, 2000,
                                                     1000,  500,   200,   100};
constexpr std::array<std::uint16_t, 6> CentValues = {50, 20, 10, 5, 2, 1};

std::size_t Index(Column column) {
  return column == Column::Amount ? 0 : 1;
}

// Amounts are exact to the cent after normalisation, so the breakdown and the total work in
// whole cents and never lose one to binary rounding.
std::int64_t AmountCents(double amount) {
  return std::llround(amount * 100.0);
}

// Calculating is true while a calculation runs and false again on every way out of it.
class CalculatingScope {
 public:
  explicit CalculatingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~CalculatingScope() { flag_ = false; }
  CalculatingScope(const CalculatingScope&) = delete;
  CalculatingScope& operator=(const CalculatingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

PayoutSheet::PayoutSheet() {
  for (std::size_t i = 0; i < EuroValues.size(); ++i) {
    euroTally_[i].ValueText = std::to_string(EuroValues[i] / 100);
  }
  for (std::size_t i = 0; i < CentValues.size(); ++i) {
    centTally_[i].ValueText = std::to_string(CentValues[i]);
  }
}

const std::string& PayoutSheet::Text(FieldRef field) const {
  return rows_.at(static_cast<std::size_t>(field.row)).text[Index(field.column)];
}

void PayoutSheet::SetText(FieldRef field, std::string text) {
  std::string& current = rows_.at(static_cast<std::size_t>(field.row)).text[Index(field.column)];
  if (current == text) return;
  current = std::move(text);
  EditChange(field);
  NotifyField(field);
}

bool PayoutSheet::IsMarked(FieldRef field) const {
  return rows_.at(static_cast<std::size_t>(field.row)).marked[Index(field.column)];
}

void PayoutSheet::SetRowLevel(int level) {
  if (level < 0) level = 0;
  if (level > MaxRowLevel) level = MaxRowLevel;
  if (level == rowLevel_) return;
  // Loading and restoring clear an old result only through a text that really changes: rows
  // that appear are empty, and emptying a filled row runs the change rules by itself.
  for (int row = level * RowsPerLevel + RowsPerLevel; row < RowCount; ++row) EmptyRow(row);
  rowLevel_ = level;
  NotifyRowLevel();
}

bool PayoutSheet::ExpandRows() {
  if (rowLevel_ == MaxRowLevel) return false;
  ++rowLevel_;
  ClearResult();
  NotifyRowLevel();
  return true;
}

bool PayoutSheet::ShrinkRows() {
  if (rowLevel_ == 0) return false;
  ClearResult();
  for (int row = rowLevel_ * RowsPerLevel; row < rowLevel_ * RowsPerLevel + RowsPerLevel; ++row) {
    EmptyRow(row);
  }
  --rowLevel_;
  NotifyRowLevel();
  return true;
}

void PayoutSheet::ClearAllRows() {
  for (int row = 0; row < RowCount; ++row) EmptyRow(row);
}

Outcome PayoutSheet::NormalizeRows() {
  // Validation: every kept row gets a count, a canonical amount, and a count that can be read.
  for (int row = 0; row < RowCount; ++row) {
    if (Amount(row).empty()) {
      SetText(CountField(row), "");
      continue;
    }
    if (Count(row).empty()) SetText(CountField(row), "1");
    const double value = ParseAmount(Amount(row));
    if (value < 0) return MarkInvalid(AmountField(row));
    if (value == 0) {
      EmptyRow(row);
      continue;
    }
    if (!ParseCount(Count(row))) return MarkInvalid(CountField(row));
    SetText(AmountField(row), CanonicalText(value));
  }

  // Merging: equal canonical texts are equal amounts.
  for (int i = 0; i < RowCount - 1; ++i) {
    if (Amount(i).empty()) continue;
    for (int j = i + 1; j < RowCount; ++j) {
      if (Amount(j) != Amount(i)) continue;
      const std::int64_t sum = *ParseCount(Count(i)) + *ParseCount(Count(j));
      if (sum > MaxFieldCount) continue;
      EmptyRow(j);
      SetText(CountField(i), std::to_string(sum));
    }
  }

  // Compaction: close the gaps so that the filled rows come first.
  int last = 0;
  for (int row = RowCount - 1; row >= 1; --row) {
    if (!Amount(row).empty()) {
      last = row;
      break;
    }
  }
  int k = 0;
  while (k < last) {
    if (!Amount(k).empty()) {
      ++k;
      continue;
    }
    for (int m = k; m < last; ++m) MoveRowUp(m);
    EmptyRow(last);
    --last;
  }

  Outcome outcome;
  outcome.focus = AmountField(last);
  return outcome;
}

Outcome PayoutSheet::Calculate() {
  Outcome outcome = NormalizeRows();
  if (!outcome.ok) return outcome;
  for (int row = 0; breakdown_ != nullptr && row < RowCount; ++row) {
    if (!Amount(row).empty() && !breakdown_->Of(AmountCents(ParseAmount(Amount(row))))) {
      return Unpayable(row);
    }
  }

  CalculatingScope scope(calculating_);
  // After normalisation every filled row holds a valid amount and count, read once here.
  struct Payment {
    std::uint64_t count;
    double amount;
  };
  std::array<Payment, RowCount> payments;
  std::size_t paymentCount = 0;
  std::int64_t totalCents = 0;
  for (int row = 0; row < RowCount; ++row) {
    if (Amount(row).empty()) continue;
    const Payment payment{static_cast<std::uint64_t>(*ParseCount(Count(row))),
                          ParseAmount(Amount(row))};
    payments[paymentCount++] = payment;
    totalCents += static_cast<std::int64_t>(payment.count) * AmountCents(payment.amount);
  }
  grandTotalCents_ = totalCents;
  for (rc& tally : euroTally_) tally.Pieces = 0;
  for (rc& tally : centTally_) tally.Pieces = 0;
  lines_.clear();
  sumText_.clear();

  if (totalCents != 0) {
    sumText_ = FormatMoneyCents(totalCents);
    for (std::size_t i = 0; i < paymentCount; ++i) {
      AddBreakdown(payments[i].count, payments[i].amount);
    }
    for (const rc& tally : euroTally_) {
      if (tally.Pieces != 0)
        lines_.push_back({FormatPieces(tally.Pieces), tally.ValueText, "EURO"});
    }
    for (const rc& tally : centTally_) {
      if (tally.Pieces != 0)
        lines_.push_back({FormatPieces(tally.Pieces), tally.ValueText, "CENT"});
    }
  }
  NotifyResult();

  FormatAmounts();
  return outcome;
}

void PayoutSheet::ClearResult() {
  if (calculating_) return;
  const bool hadResult = !sumText_.empty() || !lines_.empty();
  sumText_.clear();
  lines_.clear();
  if (hadResult) NotifyResult();
}

void PayoutSheet::FormatAmounts() {
  for (int row = 0; row < RowCount; ++row) {
    if (Amount(row).empty()) continue;
    const double value = ParseAmount(Amount(row));
    if (value >= 0) SetText(AmountField(row), FormatMoney(value));
  }
}

void PayoutSheet::AddBreakdown(std::uint64_t count, double amount) {
  if (!(amount >= 0) || amount > MaxAmount) return;
  std::int64_t cents = AmountCents(amount);
  if (breakdown_ != nullptr) {
    const std::optional<PieceCounts> pieces = breakdown_->Of(cents);
    if (!pieces) return;
    for (std::size_t i = 0; i < EuroValues.size(); ++i) {
      euroTally_[i].Pieces += count * (*pieces)[i];
    }
    for (std::size_t i = 0; i < CentValues.size(); ++i) {
      centTally_[i].Pieces += count * (*pieces)[EuroValues.size() + i];
    }
    return;
  }
  for (std::size_t i = 0; i < EuroValues.size(); ++i) {
    const std::int64_t pieces = cents / EuroValues[i];
    cents -= pieces * EuroValues[i];
    euroTally_[i].Pieces += count * static_cast<std::uint64_t>(pieces);
  }
  for (std::size_t i = 0; i < CentValues.size(); ++i) {
    const std::int64_t pieces = cents / CentValues[i];
    cents -= pieces * CentValues[i];
    centTally_[i].Pieces += count * static_cast<std::uint64_t>(pieces);
  }
}

void PayoutSheet::EditChange(FieldRef field) {
  SetMarked(field, false);
  ClearResult();
  hasInput_ = false;
  for (const Row& row : rows_) {
    if (!row.text[Index(Column::Amount)].empty()) {
      hasInput_ = true;
      break;
    }
  }
}

void PayoutSheet::SetMarked(FieldRef field, bool marked) {
  rows_.at(static_cast<std::size_t>(field.row)).marked[Index(field.column)] = marked;
}

void PayoutSheet::EmptyRow(int row) {
  SetText(AmountField(row), "");
  SetText(CountField(row), "");
}

void PayoutSheet::MoveRowUp(int to) {
  SetText(AmountField(to), Amount(to + 1));
  SetText(CountField(to), Count(to + 1));
}

PieceCounts PayoutSheet::Pieces() const {
  PieceCounts pieces{};
  for (std::size_t i = 0; i < euroTally_.size(); ++i) pieces[i] = euroTally_[i].Pieces;
  for (std::size_t i = 0; i < centTally_.size(); ++i) {
    pieces[euroTally_.size() + i] = centTally_[i].Pieces;
  }
  return pieces;
}

void PayoutSheet::UseBreakdown(const ExactBreakdown* breakdown) {
  breakdown_ = breakdown;
  ClearResult();
}

// An amount the chosen denominations cannot pay is marked as an invalid one, and says why.
Outcome PayoutSheet::Unpayable(int row) {
  Outcome outcome = MarkInvalid(AmountField(row));
  outcome.message = FormatMoneyCents(AmountCents(ParseAmount(Amount(row)))) + " € lässt sich " +
                    WithoutText(breakdown_->Set()) + " nicht genau zahlen";
  return outcome;
}

Outcome PayoutSheet::MarkInvalid(FieldRef field) {
  SetMarked(field, true);
  NotifyField(field);
  Outcome outcome;
  outcome.ok = false;
  outcome.focus = field;
  outcome.beep = true;
  return outcome;
}

void PayoutSheet::NotifyField(FieldRef field) {
  if (observer_) observer_->FieldChanged(field);
}

void PayoutSheet::NotifyResult() {
  if (observer_) observer_->ResultChanged();
}

void PayoutSheet::NotifyRowLevel() {
  if (observer_) observer_->RowLevelChanged();
}

}  // namespace pavenzo
