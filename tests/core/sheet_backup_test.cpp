/*
 * Exercises the single copy a sheet leaves behind when a new one is begun. NewSheet stores the
 * texts of all thirty rows and the row level, then empties the sheet; RestoreSheet writes them
 * back and keeps the copy for further restores. A NewSheet on a sheet without input is refused, so
 * it cannot overwrite the copy with empty rows.
 */
#include "core/sheet_backup.h"

#include "support/sheet_rows.h"

#include <gtest/gtest.h>

namespace pavenzo {
namespace {

using testing::AllRows;
using testing::FillRows;

TEST(SheetBackup, RestoreBeforeAnyNewSheetDoesNothing) {
  PayoutSheet sheet;
  FillRows(sheet, {{"12", "3"}});
  const SheetBackup backup;
  EXPECT_FALSE(backup.BackupValid());
  EXPECT_EQ(backup.BackupAmounts(), std::vector<std::string>(30));
  EXPECT_EQ(backup.BackupCounts(), std::vector<std::string>(30));
  const testing::Rows before = AllRows(sheet);
  EXPECT_FALSE(backup.RestoreSheet(sheet));
  EXPECT_EQ(AllRows(sheet), before);
}

TEST(SheetBackup, NewSheetKeepsAllRowsAndEmptiesTheSheet) {
  PayoutSheet sheet;
  sheet.ExpandRows();
  sheet.ExpandRows();
  // A count without an amount and an amount that is no number: the copy takes texts as they stand,
  // without validating them.
  FillRows(sheet, {{"5", "2"}, {"", "7"}, {"abc", ""}});
  sheet.SetText(AmountField(29), "1,50");
  const testing::Rows before = AllRows(sheet);

  SheetBackup backup;
  const Outcome outcome = backup.NewSheet(sheet);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.focus, AmountField(0));
  EXPECT_TRUE(backup.BackupValid());
  EXPECT_EQ(backup.BackupLevel(), 2);
  for (int row = 0; row < 30; ++row) {
    EXPECT_EQ(backup.BackupAmounts()[row], before[row].first) << "row " << row;
    EXPECT_EQ(backup.BackupCounts()[row], before[row].second) << "row " << row;
  }
  EXPECT_EQ(AllRows(sheet), testing::Rows(30));
  EXPECT_EQ(sheet.RowLevel(), 2);
  EXPECT_FALSE(sheet.HasInput());

  FillRows(sheet, {{"4", "1"}});
  ASSERT_TRUE(sheet.Calculate().ok);
  // The calculation just before gives the sheet a result, which must go together with the rows it
  // was made from.
  backup.NewSheet(sheet);
  EXPECT_FALSE(sheet.HasResult());
}

TEST(SheetBackup, RestoreBringsBackLevelAndTextsAgainAndAgain) {
  PayoutSheet sheet;
  sheet.ExpandRows();
  FillRows(sheet, {{"10", "1"}, {"20", "2"}});
  sheet.SetText(AmountField(15), "7,25");
  const testing::Rows kept = AllRows(sheet);

  SheetBackup backup;
  backup.NewSheet(sheet);
  // NewSheet leaves the level at 1, so shrinking makes it differ from the copy; row 15 is hidden
  // then and returns only if the level does too.
  sheet.ShrinkRows();
  ASSERT_TRUE(backup.RestoreSheet(sheet));
  EXPECT_EQ(sheet.RowLevel(), 1);
  EXPECT_EQ(AllRows(sheet), kept);

  sheet.SetText(AmountField(0), "99");
  sheet.SetText(CountField(15), "4");
  ASSERT_TRUE(backup.RestoreSheet(sheet));
  EXPECT_EQ(AllRows(sheet), kept);
  EXPECT_TRUE(backup.BackupValid());
}

TEST(SheetBackup, RestoringASmallerSheetEmptiesTheRowsItHides) {
  PayoutSheet sheet;
  FillRows(sheet, {{"3", "1"}});
  SheetBackup backup;
  backup.NewSheet(sheet);
  sheet.ExpandRows();
  sheet.ExpandRows();
  // Row 25 shows only at level 2. Going back to level 0 must empty it, or an amount nobody sees
  // would stay in the sheet.
  sheet.SetText(AmountField(25), "8");
  ASSERT_TRUE(backup.RestoreSheet(sheet));
  EXPECT_EQ(sheet.RowLevel(), 0);
  EXPECT_EQ(sheet.Amount(25), "");
  EXPECT_EQ(sheet.Amount(0), "3");
}

TEST(SheetBackup, RestoringWhatTheSheetHoldsKeepsTheResult) {
  PayoutSheet sheet;
  // Written as Calculate itself would write it: "4" would become "4,00", and restoring "4" would
  // then be a change.
  FillRows(sheet, {{"4,00", "2"}});
  SheetBackup backup;
  backup.NewSheet(sheet);
  backup.RestoreSheet(sheet);
  ASSERT_TRUE(sheet.Calculate().ok);
  ASSERT_TRUE(sheet.HasResult());
  backup.RestoreSheet(sheet);  // "4,00" × 2 again: nothing changes
  EXPECT_TRUE(sheet.HasResult());
}

TEST(SheetBackup, NewSheetWithoutInputKeepsTheOldCopy) {
  PayoutSheet sheet;
  FillRows(sheet, {{"12", "3"}});
  SheetBackup backup;
  backup.NewSheet(sheet);
  ASSERT_FALSE(sheet.HasInput());
  EXPECT_FALSE(backup.NewSheet(sheet).ok);
  EXPECT_EQ(backup.BackupAmounts()[0], "12");
  EXPECT_EQ(backup.BackupCounts()[0], "3");
}

// The window learns of a kept copy before the emptied rows arrive, and of nothing else.
TEST(SheetBackup, TellsItsObserverOfEachKeptCopy) {
  struct Observer : BackupObserver, testing::RecordingObserver {
    void BackupChanged() override {
      events.push_back("backup, fields " + std::to_string(fields.size()));
    }
    std::vector<std::string> events;
  } observer;
  PayoutSheet sheet;
  SheetBackup backup;
  sheet.SetObserver(&observer);
  backup.SetObserver(&observer);
  FillRows(sheet, {{"12", "3"}});
  // Forgets the changes made by filling, so that the count in an event covers only what NewSheet
  // has reported by then.
  observer.fields.clear();
  backup.NewSheet(sheet);
  backup.NewSheet(sheet);  // nothing to keep
  backup.RestoreSheet(sheet);
  FillRows(sheet, {{"7", "1"}});
  backup.NewSheet(sheet);
  // The first and third NewSheet keep a copy; the second finds no input, and the restore tells
  // nothing.
  EXPECT_EQ(observer.events.size(), 2u);
  EXPECT_EQ(observer.events[0], "backup, fields 0");
}

}  // namespace
}  // namespace pavenzo
