/*
 * Runs NormalizeRows on sheets of typed texts and compares all rows afterwards. It works in two
 * stages: each row is first checked and rewritten on its own, from the top, and only when all have
 * passed are equal amounts merged and gaps closed. A fault in the first stage therefore leaves the
 * rows in place, with the bad field marked and focused. On success the focus goes to the last
 * filled row.
 */
#include "core/sheet.h"
#include "support/sheet_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace pavenzo {
namespace {

using namespace testing;

struct NormalizeCase {
  const char* what;
  Rows before;
  Rows after;
  // Row index of the last filled row after compaction, or 0 if the sheet ends up empty.
  int focusRow;
};

TEST(NormalizeRows, ValidatesMergesAndCompacts) {
  // Dots are dropped wherever they stand, so 12.34 becomes 1234. In the case of the grown count,
  // 600 + 300 gives 900; 200 more would pass 999 and stays a row of its own, but the later 99
  // still fits and makes 999.
  const NormalizeCase cases[] = {
      {"an empty count becomes 1, a count without amount goes",
       {{"5", ""}, {"", "3"}},
       {{"5", "1"}},
       0},
      {"amounts become canonical",
       {{"12.34", "1"}, {"1.234,50", "2"}, {"0,120", "3"}},
       {{"1234", "1"}, {"1234,5", "2"}, {"0,12", "3"}},
       2},
      {"zero amounts remove the row",
       {{"0", "4"}, {"0,00", ""}, {",", "2"}, {"7", "2"}},
       {{"7", "2"}},
       0},
      {"equal amounts merge whatever their spelling",
       {{"5", "2"}, {"5,00", "3"}, {"5,0", ""}},
       {{"5", "6"}},
       0},
      {"a merge is checked against the grown count",
       {{"5", "600"}, {"5", "300"}, {"5", "200"}, {"5", "99"}},
       {{"5", "999"}, {"5", "200"}},
       1},
      {"merges that would pass 999 leave both rows",
       {{"5", "600"}, {"5", "500"}},
       {{"5", "600"}, {"5", "500"}},
       1},
      {"gaps close up", {{"1", "1"}, {"", ""}, {"", ""}, {"4", "4"}}, {{"1", "1"}, {"4", "4"}}, 1},
      {"a merged row leaves a gap that closes",
       {{"3", "1"}, {"8", "1"}, {"3", "1"}, {"9", "2"}},
       {{"3", "2"}, {"8", "1"}, {"9", "2"}},
       2},
      {"counts above 999 are kept as they are",
       {{"2", "5000"}, {"3", " 12 "}},
       {{"2", "5000"}, {"3", " 12 "}},
       1},
      {"no amount at all", {{"", "5"}}, {}, 0},
  };
  for (const NormalizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    PayoutSheet sheet;
    FillRows(sheet, c.before);
    Outcome outcome = sheet.NormalizeRows();
    EXPECT_TRUE(outcome.ok);
    EXPECT_FALSE(outcome.beep);
    EXPECT_EQ(outcome.focus, AmountField(c.focusRow));
    EXPECT_EQ(AllRows(sheet, static_cast<int>(c.after.size())), c.after);
    // Rows that moved up or were merged away must not leave their old texts behind.
    EXPECT_TRUE(AllEmptyFrom(sheet, static_cast<int>(c.after.size())));
  }
}

TEST(NormalizeRows, RowsAfterTheLastFilledRowCompactToo) {
  PayoutSheet sheet;
  sheet.SetRowLevel(2);
  // The only filled rows are the first and the last, index 29, so the second has to move up across
  // 28 empty ones.
  sheet.SetText(AmountField(29), "2");
  sheet.SetText(AmountField(0), "1");
  Outcome outcome = sheet.NormalizeRows();
  EXPECT_EQ(AllRows(sheet, 2), (Rows{{"1", "1"}, {"2", "1"}}));
  EXPECT_TRUE(AllEmptyFrom(sheet, 2));
  EXPECT_EQ(outcome.focus, AmountField(1));
}

struct InvalidCase {
  const char* what;
  FieldRef bad;
  std::string text;
};

// Rows 0 to 6 hold valid rows that would merge and compact; row 7 holds the fault.
TEST(NormalizeRows, StopsAtTheFirstInvalidField) {
  // Each fault sits just outside a rule: amounts have at most two decimals and stay below ten
  // million, and counts are whole numbers up to 999999.
  const InvalidCase cases[] = {
      {"three decimals", AmountField(7), "0,125"},
      {"five decimals", AmountField(7), "0,00005"},
      {"a lone dot", AmountField(7), "."},
      {"too large", AmountField(7), "10.000.000"},
      {"negative", AmountField(7), "-5"},
      {"letters in the count", CountField(7), "abc"},
      {"a fractional count", CountField(7), "1,5"},
      {"a negative count", CountField(7), "-3"},
      {"a count beyond the limit", CountField(7), "1000000"},
  };
  for (const InvalidCase& c : cases) {
    SCOPED_TRACE(c.what);
    PayoutSheet sheet;
    RecordingObserver observer;
    sheet.SetObserver(&observer);
    FillRows(sheet, {{"1.000", ""},
                     {"", "9"},
                     {"1000", "2"},
                     {"3", "1"},
                     {"", ""},
                     {"4", "1"},
                     {"5,50", "1"},
                     {"8", ""},
                     {"", "7"},
                     {"2,5", "3"}});
    // Overwrites one field of the valid row 8 / empty count, so exactly one column of row 7 is at
    // fault.
    sheet.SetText(c.bad, c.text);
    // Taken after the fault is set but before normalising, as the reference for rows 8 and 9.
    const Rows later = AllRows(sheet, 10);

    Outcome outcome = sheet.NormalizeRows();
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.beep);
    EXPECT_EQ(outcome.focus, c.bad);
    EXPECT_TRUE(sheet.IsMarked(c.bad));
    // Marking the bad field is the last thing reported, after the notices for the rows rewritten
    // before it.
    EXPECT_EQ(observer.fields.back(), c.bad);
    const FieldRef other = c.bad.column == Column::Amount ? CountField(7) : AmountField(7);
    EXPECT_FALSE(sheet.IsMarked(other));

    // Rows before the fault are normalised, nothing is merged or compacted.
    EXPECT_EQ(AllRows(sheet, 7), (Rows{{"1000", "1"},
                                       {"", ""},
                                       {"1000", "2"},
                                       {"3", "1"},
                                       {"", ""},
                                       {"4", "1"},
                                       {"5,5", "1"}}));
    // An empty count is filled with 1 even if the amount in its row turns out to be bad. With a
    // bad count, the amount has already been accepted, and the faulty text stays as typed for
    // correction.
    if (c.bad.column == Column::Amount) {
      EXPECT_EQ(sheet.Amount(7), c.text);
      EXPECT_EQ(sheet.Count(7), "1");
    } else {
      EXPECT_EQ(sheet.Amount(7), "8");
      EXPECT_EQ(sheet.Count(7), c.text);
    }
    // Row 8 has a count without an amount and would have been cleared had the check reached it.
    EXPECT_EQ(AllRows(sheet, 10)[8], later[8]);
    EXPECT_EQ(AllRows(sheet, 10)[9], later[9]);
  }
}

TEST(NormalizeRows, AnInvalidCountInARowThatGoesAnywayIsNoFault) {
  PayoutSheet sheet;
  // A zero or missing amount removes the row before its count is read, so abc and x raise no
  // fault.
  FillRows(sheet, {{"0", "abc"}, {"", "x"}, {"2", "1"}});
  EXPECT_TRUE(sheet.NormalizeRows().ok);
  EXPECT_EQ(AllRows(sheet, 1), (Rows{{"2", "1"}}));
  EXPECT_TRUE(AllEmptyFrom(sheet, 1));
}

}  // namespace
}  // namespace pavenzo
