#include "ui/command_table.h"

#include "core/sheet.h"
#include "core/sheet_backup.h"

namespace pavenzo {

bool Applies(Condition condition, const PayoutSheet& sheet, const SheetBackup& backup) {
  switch (condition) {
    case Condition::Always:
      return true;
    case Condition::HasResult:
      return sheet.HasResult();
    case Condition::HasInput:
      return sheet.HasInput();
    case Condition::BackupValid:
      return backup.BackupValid();
    case Condition::CanShrink:
      return sheet.RowLevel() > 0;
    case Condition::CanGrow:
      return sheet.RowLevel() < PayoutSheet::MaxRowLevel;
  }
  return false;
}

}  // namespace pavenzo
