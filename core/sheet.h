#pragma once

#include "core/exact_breakdown.h"
#include "core/minimum_breakdown.h"
#include "core/result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavenzo {

enum class Column { Amount, Count };

// One of the 60 entry fields: the amount or the count text of a row.
struct FieldRef {
  int row = 0;
  Column column = Column::Amount;
  friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

inline FieldRef AmountField(int row) {
  return {row, Column::Amount};
}
inline FieldRef CountField(int row) {
  return {row, Column::Count};
}

// What a sheet operation asks of the window. The sheet decides, the window carries it out, so
// every rule stays testable without a window.
struct Outcome {
  bool ok = true;
  // Field to focus with the caret after its last character and nothing selected.
  std::optional<FieldRef> focus;
  bool beep = false;
  // A German message to show as well; empty wherever the sheet's own rules speak alone.
  std::string message;
};

// The window implements this to stay a view of the sheet.
class SheetObserver {
 public:
  virtual ~SheetObserver() = default;
  // The text or the error mark of a field changed.
  virtual void FieldChanged(FieldRef field) = 0;
  // The result appeared or was cleared.
  virtual void ResultChanged() = 0;
  // RowLevel changed (the hidden rows are empty already).
  virtual void RowLevelChanged() = 0;
};

// The payout sheet: 30 rows of amount and count texts and the result computed from them.
class PayoutSheet {
 public:
  static constexpr int RowCount = 30;
  static constexpr int RowsPerLevel = 10;
  static constexpr int MaxRowLevel = 2;

  PayoutSheet();

  void SetObserver(SheetObserver* observer) { observer_ = observer; }

  const std::string& Text(FieldRef field) const;
  const std::string& Amount(int row) const { return Text(AmountField(row)); }
  const std::string& Count(int row) const { return Text(CountField(row)); }

  // The one way a text changes. Setting the text a field already holds is no change and runs
  // nothing; any other change runs the change rules (EditChange) once and tells the observer.
  void SetText(FieldRef field, std::string text);

  // Whether the field carries the error colour from the last failed normalisation.
  bool IsMarked(FieldRef field) const;

  int RowLevel() const { return rowLevel_; }
  int LastVisibleRow() const { return rowLevel_ * RowsPerLevel + RowsPerLevel - 1; }
  bool IsRowVisible(int row) const { return row <= LastVisibleRow(); }
  // Sets the level directly (loading a file, restoring a backup); rows above it are emptied.
  void SetRowLevel(int level);
  // Both return whether the level changed.
  bool ExpandRows();
  bool ShrinkRows();

  bool HasInput() const { return hasInput_; }
  void ClearAllRows();

  Outcome NormalizeRows();
  Outcome Calculate();
  void ClearResult();
  void FormatAmounts();
  // Adds the pieces for `count` persons paid `amount` euros each to the tallies.
  void AddBreakdown(std::uint64_t count, double amount);

  // The denominations Calculate pays with. Every denomination and no minimum, the default, is
  // the greedy breakdown as always; otherwise each row is paid exactly with `set` only, and an
  // amount it cannot pay stops the calculation like an invalid amount, with a message. With
  // `minimum` each envelope holds those pieces where its amount allows, as MinimumBreakdown
  // pays. The result is cleared.
  void PayWith(DenominationSet set, std::vector<MinimumPieces> minimum = {});
  // Pays with the set of a breakdown already built, as the other PayWith does with that set
  // (building one takes a few milliseconds; a copy of it far less).
  void PayWith(ExactBreakdown breakdown, std::vector<MinimumPieces> minimum = {});

  bool Calculating() const { return calculating_; }
  // A result exists exactly while the sum text is non-empty.
  bool HasResult() const { return !sumText_.empty(); }
  const std::string& SumText() const { return sumText_; }
  const std::vector<ResultLine>& ResultLines() const { return lines_; }
  double GrandTotal() const { return static_cast<double>(grandTotalCents_) / 100.0; }
  std::int64_t GrandTotalCents() const { return grandTotalCents_; }
  const std::array<rc, 9>& EuroTally() const { return euroTally_; }
  const std::array<rc, 6>& CentTally() const { return centTally_; }
  // The tallies by denomination, largest first, as the payroll code counts pieces.
  PieceCounts Pieces() const;

 private:
  struct Row {
    std::array<std::string, 2> text;
    std::array<bool, 2> marked{};
    // What the texts read as (ParseAmountCents, ParseCount), kept from when they were set.
    std::optional<std::int64_t> cents;
    std::optional<std::int64_t> count;
    // Whether the amount text is the display form of `cents`, as the calculation writes it.
    bool shown = false;
  };
  // A row as normalising reads it; cents 0 stands for a row that normalising empties.
  struct RowValue {
    std::int64_t cents = 0;
    std::int64_t count = 0;
    int source = 0;
    bool merged = false;
  };

  using RowValues = std::array<RowValue, RowCount>;
  enum class AmountForm { Canonical, Display };

  // Reads every row into cents and a count; the first field that stops the normalisation, if any.
  std::optional<FieldRef> ReadRows(RowValues& values) const;
  static bool HasEqualAmounts(const RowValues& values);
  static std::size_t MergeAndCompact(RowValues& values);
  void WriteRows(const RowValues& values, std::size_t filled, AmountForm form);
  Outcome StopAt(FieldRef field);
  static Outcome Normalized(std::size_t filled);
  std::optional<int> FirstUnpayable(const RowValues& values, std::size_t filled) const;
  void ShowResult(const RowValues& values, std::size_t filled);
  // SetText for a text that is not yet a string of its own.
  void PutText(FieldRef field, std::string_view text);
  void Changed(FieldRef field);
  void ShowAmount(int row, std::int64_t cents);
  std::optional<PieceCounts> ChosenPieces(std::int64_t cents) const;
  void AddBreakdowns(const RowValue* rows, std::size_t rowCount);

  void EditChange(FieldRef field);
  void SetMarked(FieldRef field, bool marked);
  void EmptyRow(int row);
  void MoveRowUp(int to);
  Outcome MarkInvalid(FieldRef field);
  Outcome Unpayable(int row);
  void NotifyField(FieldRef field);
  void NotifyResult();
  void NotifyRowLevel();

  std::array<Row, RowCount> rows_;
  int rowLevel_ = 0;
  bool hasInput_ = false;
  bool calculating_ = false;
  std::string sumText_;
  std::vector<ResultLine> lines_;
  std::int64_t grandTotalCents_ = 0;
  std::array<rc, 9> euroTally_;
  std::array<rc, 6> centTally_;
  SheetObserver* observer_ = nullptr;
  // Set while the sheet pays with chosen denominations.
  std::optional<ExactBreakdown> breakdown_;
  // The pieces each envelope holds at least, with the chosen denominations.
  std::vector<MinimumPieces> minimum_;
};

}  // namespace pavenzo
