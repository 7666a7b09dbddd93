#pragma once

#include "core/sheet.h"

#include <string>
#include <vector>

namespace pavenzo {

// The window implements this to show whether a copy can be brought back.
class BackupObserver {
 public:
  virtual ~BackupObserver() = default;
  // A new copy was kept (and BackupValid is true from then on).
  virtual void BackupChanged() = 0;
};

// One copy of the sheet, kept in memory by "new" and brought back by "restore".
class SheetBackup {
 public:
  SheetBackup();

  void SetObserver(BackupObserver* observer) { observer_ = observer; }

  // Keeps the sheet, then empties it; focus goes to the amount field of row 0.
  Outcome NewSheet(PayoutSheet& sheet);
  // Brings the copy back; returns false (and does nothing) while there is none.
  bool RestoreSheet(PayoutSheet& sheet) const;

  bool BackupValid() const { return backupValid_; }
  int BackupLevel() const { return backupLevel_; }
  const std::vector<std::string>& BackupAmounts() const { return backupAmounts_; }
  const std::vector<std::string>& BackupCounts() const { return backupCounts_; }

 private:
  std::vector<std::string> backupAmounts_;
  std::vector<std::string> backupCounts_;
  int backupLevel_ = 0;
  bool backupValid_ = false;
  BackupObserver* observer_ = nullptr;
};

}  // namespace pavenzo
