/*
 * Copies every row's texts and the row level out of a sheet before emptying it, and writes that
 * one copy back on request, as often as asked, since restoring leaves it in place.
 */
#include "core/sheet_backup.h"

namespace pavenzo {

SheetBackup::SheetBackup()
    : backupAmounts_(PayoutSheet::RowCount), backupCounts_(PayoutSheet::RowCount) {}

Outcome SheetBackup::NewSheet(PayoutSheet& sheet) {
  // Without input there is nothing to keep, and an empty copy would replace a good one.
  if (!sheet.HasInput()) {
    Outcome nothingToKeep;
    nothingToKeep.ok = false;
    return nothingToKeep;
  }
  // The vectors already hold 30 entries, from the constructor or the last copy; appending without
  // clearing would leave those in front.
  backupAmounts_.clear();
  backupCounts_.clear();
  backupLevel_ = sheet.RowLevel();
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    backupAmounts_.push_back(sheet.Amount(row));
    backupCounts_.push_back(sheet.Count(row));
  }
  backupValid_ = true;
  if (observer_) observer_->BackupChanged();
  sheet.ClearResult();
  sheet.ClearAllRows();
  Outcome outcome;
  outcome.focus = AmountField(0);
  return outcome;
}

bool SheetBackup::RestoreSheet(PayoutSheet& sheet) const {
  if (!backupValid_) return false;
  // The level comes first because it sets the loop's end: level 1 restores rows 0 to 19.
  sheet.SetRowLevel(backupLevel_);
  for (int row = 0; row <= sheet.LastVisibleRow(); ++row) {
    const auto entry = static_cast<std::size_t>(row);
    sheet.SetText(AmountField(row), backupAmounts_[entry]);
    sheet.SetText(CountField(row), backupCounts_[entry]);
  }
  return true;
}

}  // namespace pavenzo
