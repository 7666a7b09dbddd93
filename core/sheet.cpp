#include "core/sheet.h"

#include "core/amount.h"
#include "core/denominations.h"
#include "core/german_number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace pavenzo {
namespace {

std::size_t Index(Column column) {
  return column == Column::Amount ? 0 : 1;
}

// Amounts are exact to the cent after normalisation, so the breakdown and the total work in
// whole cents and never lose one to binary rounding.
std::int64_t AmountCents(double amount) {
  return std::llround(amount * 100.0);
}

// Every value is 5, 2 or 1 times a power of ten, five decades from 500 euros down to one cent. The
// fewest pieces then pay each decimal digit of the cents on its own: a digit d takes d / 5 fives,
// (d % 5) / 2 twos and (d % 5) % 2 ones, and the 500 euro note also takes every digit above.
// Decade by decade the work has no chain from one value to the next.
constexpr bool IsDecadeSeries() {
  std::int64_t power = 10000;
  for (std::size_t i = 0; i < DenominationCents.size(); i += 3, power /= 10) {
    if (DenominationCents[i] != 5 * power || DenominationCents[i + 1] != 2 * power ||
        DenominationCents[i + 2] != power) {
      return false;
    }
  }
  return true;
}
static_assert(IsDecadeSeries() && DenominationCents.size() == 15);

// Adds `count` envelopes of `cents` as the greedy breakdown pays them, digit by digit.
void AddGreedyPieces(std::uint32_t cents, std::uint64_t count, PieceCounts& pieces) {
  const std::uint32_t digits[5] = {cents / 10000, cents / 1000 % 10, cents / 100 % 10,
                                   cents / 10 % 10, cents % 10};
  for (std::size_t decade = 0; decade < 5; ++decade) {
    const std::uint32_t digit = digits[decade];
    pieces[3 * decade] += count * (digit / 5);
    pieces[3 * decade + 1] += count * (digit % 5 / 2);
    pieces[3 * decade + 2] += count * (digit % 5 % 2);
  }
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

// Whether two filled rows hold the same amount: each amount goes into a small open hash table.
bool PayoutSheet::HasEqualAmounts(const RowValues& values) {
  constexpr int SlotBits = 6;
  static_assert(RowCount < (1 << SlotBits) / 2, "the table stays at most half full");
  std::array<std::int64_t, 1 << SlotBits> slots{};
  for (const RowValue& value : values) {
    if (value.cents == 0) continue;
    auto slot = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(value.cents) * 0x9E3779B97F4A7C15u) >> (64 - SlotBits));
    while (slots[slot] != 0) {
      if (slots[slot] == value.cents) return true;
      slot = (slot + 1) % slots.size();
    }
    slots[slot] = value.cents;
  }
  return false;
}

PayoutSheet::PayoutSheet() {
  for (std::size_t i = 0; i < euroTally_.size(); ++i) {
    euroTally_[i].ValueText = DenominationValueText(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < centTally_.size(); ++i) {
    centTally_[i].ValueText = DenominationValueText(static_cast<int>(euroTally_.size() + i));
  }
}

const std::string& PayoutSheet::Text(FieldRef field) const {
  return rows_.at(static_cast<std::size_t>(field.row)).text[Index(field.column)];
}

void PayoutSheet::SetText(FieldRef field, std::string text) {
  std::string& current = rows_.at(static_cast<std::size_t>(field.row)).text[Index(field.column)];
  if (current == text) return;
  current = std::move(text);
  Changed(field);
}

void PayoutSheet::PutText(FieldRef field, std::string_view text) {
  std::string& current = rows_.at(static_cast<std::size_t>(field.row)).text[Index(field.column)];
  if (current == text) return;
  current.assign(text);
  Changed(field);
}

// Every amount and count is read once, when its text changes.
void PayoutSheet::Changed(FieldRef field) {
  Row& row = rows_.at(static_cast<std::size_t>(field.row));
  const std::string& text = row.text[Index(field.column)];
  if (field.column == Column::Amount) {
    row.cents = text.empty() ? std::nullopt : ParseAmountCents(text);
    row.shown = false;
  } else {
    row.count = ParseCount(text);
  }
  EditChange(field);
  NotifyField(field);
}

// Writes the display form of `cents`, which the amount of `row` is then known to hold.
void PayoutSheet::ShowAmount(int row, std::int64_t cents) {
  Row& target = rows_.at(static_cast<std::size_t>(row));
  if (target.shown && target.cents == cents) return;
  char text[NumberBufferSize];
  PutText(AmountField(row), WriteMoneyCents(cents, text));
  target.shown = true;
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

// Normalising keeps the rows that hold an amount above 0, each with a count, merges rows of
// equal amounts while their persons fit the count field, and closes the gaps, the filled rows
// first in their order. It works on the cents and counts read when the texts were set.
Outcome PayoutSheet::NormalizeRows() {
  RowValues values;
  if (const std::optional<FieldRef> invalid = ReadRows(values)) return StopAt(*invalid);
  const std::size_t filled = MergeAndCompact(values);
  WriteRows(values, filled, AmountForm::Canonical);
  return Normalized(filled);
}

std::optional<FieldRef> PayoutSheet::ReadRows(RowValues& values) const {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const Row& read = rows_[row];
    RowValue& value = values[row];
    value = RowValue{};
    if (read.text[Index(Column::Amount)].empty()) continue;
    if (!read.cents) return AmountField(static_cast<int>(row));
    if (*read.cents == 0) continue;
    std::optional<std::int64_t> count = 1;
    if (!read.text[Index(Column::Count)].empty()) count = read.count;
    if (!count) return CountField(static_cast<int>(row));
    value = {*read.cents, *count, static_cast<int>(row)};
  }
  return std::nullopt;
}

// Merging: equal amounts are equal cents. Most sheets have none, which one pass finds.
// Compaction: the filled rows first, in their order. Returns how many there are.
std::size_t PayoutSheet::MergeAndCompact(RowValues& values) {
  if (HasEqualAmounts(values)) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i].cents == 0) continue;
      for (std::size_t j = i + 1; j < values.size(); ++j) {
        if (values[j].cents != values[i].cents) continue;
        const std::int64_t sum = values[i].count + values[j].count;
        if (sum > MaxFieldCount) continue;
        values[i].count = sum;
        values[i].merged = true;
        values[j] = RowValue{};
      }
    }
  }
  std::size_t filled = 0;
  for (std::size_t row = 0; row < values.size(); ++row) {
    if (values[row].cents == 0) continue;
    if (row != filled) values[filled] = values[row];
    ++filled;
  }
  return filled;
}

// Writes the normalised rows, counts first and the amounts last, as formatting follows the
// normalisation; each field is written at most once, and a text already in place is no change.
// A row's count is read from where the row came from, which lies at or below it and is not yet
// written.
void PayoutSheet::WriteRows(const RowValues& values, std::size_t filled, AmountForm form) {
  char countText[24];
  for (int row = 0; row < RowCount; ++row) {
    if (static_cast<std::size_t>(row) >= filled) {
      EmptyRow(row);
      continue;
    }
    const RowValue& value = values[static_cast<std::size_t>(row)];
    if (value.merged) {
      auto [end, ec] = std::to_chars(countText, countText + sizeof countText, value.count);
      PutText(CountField(row),
              std::string_view(countText, static_cast<std::size_t>(end - countText)));
    } else if (Count(value.source).empty()) {
      PutText(CountField(row), "1");
    } else if (value.source != row) {
      PutText(CountField(row), std::string_view(Count(value.source)));
    }
  }
  for (std::size_t row = 0; row < filled; ++row) {
    const auto at = static_cast<int>(row);
    if (form == AmountForm::Display) {
      ShowAmount(at, values[row].cents);
    } else {
      PutText(AmountField(at), CanonicalText(static_cast<double>(values[row].cents) / 100.0));
    }
  }
}

// Where a row stops the normalisation, the rows before it are normalised in place as far as
// they go alone: a count for each amount, the amount in canonical form, a row of 0 emptied. The
// stopping row gets its count too; then its field is marked.
Outcome PayoutSheet::StopAt(FieldRef field) {
  for (int row = 0; row < field.row; ++row) {
    const std::optional<std::int64_t> cents = rows_[static_cast<std::size_t>(row)].cents;
    if (Amount(row).empty()) {
      SetText(CountField(row), "");
    } else if (cents.value_or(0) == 0) {
      EmptyRow(row);
    } else {
      if (Count(row).empty()) SetText(CountField(row), "1");
      SetText(AmountField(row), CanonicalText(static_cast<double>(*cents) / 100.0));
    }
  }
  if (Count(field.row).empty()) SetText(CountField(field.row), "1");
  return MarkInvalid(field);
}

Outcome PayoutSheet::Normalized(std::size_t filled) {
  Outcome outcome;
  outcome.focus = AmountField(filled == 0 ? 0 : static_cast<int>(filled) - 1);
  return outcome;
}

// The first normalised row the chosen denominations cannot pay.
std::optional<int> PayoutSheet::FirstUnpayable(const RowValues& values, std::size_t filled) const {
  for (std::size_t row = 0; breakdown_ && row < filled; ++row) {
    if (!breakdown_->Of(values[row].cents)) return static_cast<int>(row);
  }
  return std::nullopt;
}

// The calculation normalises the rows and writes their amounts in display form; an amount that
// the chosen denominations cannot pay stops it like an invalid one, with the rows normalised.
Outcome PayoutSheet::Calculate() {
  RowValues values;
  if (const std::optional<FieldRef> invalid = ReadRows(values)) return StopAt(*invalid);
  const std::size_t filled = MergeAndCompact(values);
  if (const std::optional<int> row = FirstUnpayable(values, filled)) {
    WriteRows(values, filled, AmountForm::Canonical);
    return Unpayable(*row);
  }
  WriteRows(values, filled, AmountForm::Display);
  ShowResult(values, filled);
  return Normalized(filled);
}

// The total, the tallies and the result lines of the normalised rows.
void PayoutSheet::ShowResult(const RowValues& values, std::size_t filled) {
  CalculatingScope scope(calculating_);
  std::int64_t totalCents = 0;
  for (std::size_t i = 0; i < filled; ++i) totalCents += values[i].count * values[i].cents;
  grandTotalCents_ = totalCents;
  for (rc& tally : euroTally_) tally.Pieces = 0;
  for (rc& tally : centTally_) tally.Pieces = 0;
  std::size_t lineCount = 0;
  sumText_.clear();

  if (totalCents != 0) {
    char text[NumberBufferSize];
    sumText_.assign(WriteMoneyCents(totalCents, text));
    AddBreakdowns(values.data(), filled);
    // The lines of the last result are written over, which keeps their strings.
    const PieceCounts pieces = Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i] == 0) continue;
      if (lineCount == lines_.size()) lines_.emplace_back();
      WriteResultLine(lines_[lineCount++], pieces[i], static_cast<int>(i));
    }
  }
  lines_.resize(lineCount);
  NotifyResult();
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
    const std::optional<std::int64_t> cents = rows_[static_cast<std::size_t>(row)].cents;
    if (!Amount(row).empty() && cents) ShowAmount(row, *cents);
  }
}

void PayoutSheet::AddBreakdown(std::uint64_t count, double amount) {
  if (!(amount >= 0) || amount > MaxAmount) return;
  RowValue row;
  row.cents = AmountCents(amount);
  row.count = static_cast<std::int64_t>(count);
  AddBreakdowns(&row, 1);
}

// One envelope as the chosen denominations pay it, with the minimum pieces where there are any.
std::optional<PieceCounts> PayoutSheet::ChosenPieces(std::int64_t cents) const {
  if (minimum_.empty()) return breakdown_->Of(cents);
  return MinimumBreakdown(*breakdown_, minimum_).Of(cents);
}

// The pieces add up in local counters first; the tallies are written once at the end. Chosen
// denominations pay each amount with their own set; an amount they cannot pay adds nothing.
void PayoutSheet::AddBreakdowns(const RowValue* rows, std::size_t rowCount) {
  PieceCounts pieces{};
  static_assert(pieces.size() ==
                std::tuple_size_v<decltype(euroTally_)> + std::tuple_size_v<decltype(centTally_)>);
  for (std::size_t i = 0; i < rowCount; ++i) {
    const auto count = static_cast<std::uint64_t>(rows[i].count);
    if (!breakdown_) {
      AddGreedyPieces(static_cast<std::uint32_t>(rows[i].cents), count, pieces);
    } else if (const std::optional<PieceCounts> paid = ChosenPieces(rows[i].cents)) {
      for (std::size_t k = 0; k < pieces.size(); ++k) pieces[k] += count * (*paid)[k];
    }
  }
  for (std::size_t i = 0; i < euroTally_.size(); ++i) euroTally_[i].Pieces += pieces[i];
  for (std::size_t i = 0; i < centTally_.size(); ++i) {
    centTally_[i].Pieces += pieces[euroTally_.size() + i];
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

void PayoutSheet::PayWith(DenominationSet set, std::vector<MinimumPieces> minimum) {
  if (set == DenominationSet::All() && minimum.empty()) {
    breakdown_.reset();
  } else if (!breakdown_ || breakdown_->Set() != set) {
    // Built anew for another set only: a new rule alone keeps the breakdown.
    breakdown_.emplace(set);
  }
  minimum_ = std::move(minimum);
  ClearResult();
}

void PayoutSheet::PayWith(ExactBreakdown breakdown, std::vector<MinimumPieces> minimum) {
  breakdown_ = std::move(breakdown);
  minimum_ = std::move(minimum);
  ClearResult();
}

// An amount the chosen denominations cannot pay is marked as an invalid one, and says why.
Outcome PayoutSheet::Unpayable(int row) {
  Outcome outcome = MarkInvalid(AmountField(row));
  outcome.message = FormatMoneyCents(rows_[static_cast<std::size_t>(row)].cents.value_or(0)) +
                    " € lässt sich " + WithoutText(breakdown_->Set()) + " nicht genau zahlen";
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
