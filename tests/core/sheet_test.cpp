/*
 * Drives a PayoutSheet through its edits and row levels and checks both its state and what it
 * tells its observer. A changed text or level drops a shown result, while setting what is already
 * there leaves the result alone and stays silent. Levels 0, 1 and 2 show 10, 20 and 30 rows, and
 * rows hidden by a lower level are emptied.
 */
#include "core/sheet.h"

#include "support/sheet_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace pavenzo {
namespace {

using namespace testing;

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override { sheet.SetObserver(&observer); }

  // A sheet that shows a result, with the observer's record cleared.
  void ShowResult() {
    FillRows(sheet, {{"10", "2"}});
    ASSERT_TRUE(sheet.Calculate().ok);
    ASSERT_TRUE(sheet.HasResult());
    // Filling and calculating have notified the observer already; without the reset, tests could
    // not count their own notifications.
    observer.Reset();
  }

  PayoutSheet sheet;
  RecordingObserver observer;
};

TEST_F(SheetTest, StartsEmptyAtLevelZeroWithTheDenominationTexts) {
  EXPECT_EQ(sheet.RowLevel(), 0);
  EXPECT_EQ(sheet.LastVisibleRow(), 9);
  EXPECT_FALSE(sheet.HasInput());
  EXPECT_FALSE(sheet.HasResult());
  EXPECT_TRUE(AllEmptyFrom(sheet, 0));
  const char* euros[] = {"500", "200", "100", "50", "20", "10", "5", "2", "1"};
  const char* cents[] = {"50", "20", "10", "5", "2", "1"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(sheet.EuroTally()[i].ValueText, euros[i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet.CentTally()[i].ValueText, cents[i]);
}

TEST_F(SheetTest, SettingTheSameTextIsNoChange) {
  ShowResult();
  // Calculate has rewritten the "10" from ShowResult as "10,00", so this is the text the field
  // holds.
  sheet.SetText(AmountField(0), "10,00");
  sheet.SetText(CountField(0), "2");
  sheet.SetText(CountField(5), "");
  EXPECT_TRUE(observer.fields.empty());
  EXPECT_EQ(observer.results, 0);
  EXPECT_TRUE(sheet.HasResult());
}

TEST_F(SheetTest, AChangeClearsTheResultAndTellsTheWindowOnce) {
  ShowResult();
  // Row 7 has no amount, yet its count clears the result as well.
  sheet.SetText(CountField(7), "4");
  EXPECT_FALSE(sheet.HasResult());
  EXPECT_TRUE(sheet.ResultLines().empty());
  EXPECT_EQ(observer.results, 1);
  ASSERT_EQ(observer.fields.size(), 1u);
  EXPECT_EQ(observer.fields[0], CountField(7));
}

TEST_F(SheetTest, HasInputFollowsTheAmountTextsOnly) {
  sheet.SetText(CountField(0), "5");
  EXPECT_FALSE(sheet.HasInput());
  // Row 29 is hidden at level 0 but still counts as input.
  sheet.SetText(AmountField(29), "1");
  EXPECT_TRUE(sheet.HasInput());
  sheet.SetText(AmountField(4), "2");
  // Row 4 still holds an amount, so emptying one of two must not end the input.
  sheet.SetText(AmountField(29), "");
  EXPECT_TRUE(sheet.HasInput());
  sheet.SetText(AmountField(4), "");
  EXPECT_FALSE(sheet.HasInput());
}

TEST_F(SheetTest, EditingAMarkedFieldRemovesTheMark) {
  FillRows(sheet, {{"1,234", "2"}, {"5", "x"}});
  ASSERT_FALSE(sheet.NormalizeRows().ok);
  ASSERT_TRUE(sheet.IsMarked(AmountField(0)));
  // Editing another field leaves the mark where it is; only a change to the marked field removes
  // it.
  sheet.SetText(AmountField(1), "6");
  EXPECT_TRUE(sheet.IsMarked(AmountField(0)));
  sheet.SetText(AmountField(0), "1,23");
  EXPECT_FALSE(sheet.IsMarked(AmountField(0)));

  // Row 0 is valid now, so normalizing fails on the count "x" in row 1.
  ASSERT_FALSE(sheet.NormalizeRows().ok);
  ASSERT_TRUE(sheet.IsMarked(CountField(1)));
  sheet.SetText(CountField(1), "3");
  EXPECT_FALSE(sheet.IsMarked(CountField(1)));
}

TEST_F(SheetTest, ClearAllRowsEmptiesEveryTextButKeepsTheLevel) {
  sheet.SetRowLevel(2);
  sheet.SetText(AmountField(0), "1");
  sheet.SetText(CountField(0), "2");
  sheet.SetText(AmountField(29), "3");
  sheet.SetText(CountField(15), "4");
  sheet.ClearAllRows();
  EXPECT_TRUE(AllEmptyFrom(sheet, 0));
  EXPECT_EQ(sheet.RowLevel(), 2);
  EXPECT_FALSE(sheet.HasInput());
}

TEST_F(SheetTest, ExpandAndShrinkStopAtTheLimits) {
  EXPECT_FALSE(sheet.ShrinkRows());
  EXPECT_EQ(observer.rowLevels, 0);
  EXPECT_TRUE(sheet.ExpandRows());
  EXPECT_TRUE(sheet.ExpandRows());
  EXPECT_EQ(sheet.RowLevel(), 2);
  EXPECT_EQ(sheet.LastVisibleRow(), 29);
  EXPECT_FALSE(sheet.ExpandRows());
  // Two steps up were told; the refused shrink and the refused third expansion were not.
  EXPECT_EQ(observer.rowLevels, 2);
  EXPECT_TRUE(sheet.ShrinkRows());
  EXPECT_EQ(sheet.RowLevel(), 1);
  EXPECT_TRUE(sheet.IsRowVisible(19));
  EXPECT_FALSE(sheet.IsRowVisible(20));
}

TEST_F(SheetTest, ShrinkingEmptiesTheHiddenRowsAndClearsTheResult) {
  sheet.SetRowLevel(1);
  // Twelve amounts, "1" to "12", fill two rows beyond the ten that level 0 shows.
  for (int row = 0; row < 12; ++row) sheet.SetText(AmountField(row), std::to_string(row + 1));
  ASSERT_TRUE(sheet.Calculate().ok);
  observer.Reset();

  EXPECT_TRUE(sheet.ShrinkRows());
  EXPECT_FALSE(sheet.HasResult());
  EXPECT_EQ(observer.results, 1);
  EXPECT_EQ(observer.rowLevels, 1);
  // Row 9 is the last one left visible and keeps its amount, in the form Calculate gave it.
  EXPECT_EQ(sheet.Amount(9), "10,00");
  EXPECT_TRUE(AllEmptyFrom(sheet, 10));
}

TEST_F(SheetTest, ExpandingClearsTheResult) {
  ShowResult();
  EXPECT_TRUE(sheet.ExpandRows());
  EXPECT_FALSE(sheet.HasResult());
  EXPECT_EQ(observer.results, 1);
}

TEST_F(SheetTest, SetRowLevelClampsAndEmptiesRowsAboveIt) {
  sheet.SetRowLevel(7);
  EXPECT_EQ(sheet.RowLevel(), 2);
  sheet.SetText(AmountField(25), "1");
  sheet.SetText(AmountField(5), "2");
  sheet.SetRowLevel(-1);
  EXPECT_EQ(sheet.RowLevel(), 0);
  EXPECT_EQ(sheet.Amount(5), "2");
  EXPECT_TRUE(AllEmptyFrom(sheet, 10));
  // One notification for 0 to 2 and one for 2 to 0: the clamped level counts, not the requested
  // one.
  EXPECT_EQ(observer.rowLevels, 2);
  observer.Reset();
  sheet.SetRowLevel(0);
  EXPECT_EQ(observer.rowLevels, 0);
}

}  // namespace
}  // namespace pavenzo
