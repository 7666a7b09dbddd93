/*
 * Fills a PayoutSheet with amount and count texts, runs Calculate, and checks what it leaves
 * behind: the rewritten rows, the sum, the piece tallies, the result lines, the focus and the
 * notices to the observer. A calculation first normalises the rows, then pays each amount in
 * pieces multiplied by its count, and puts the amounts into display form at the end. A fault ends
 * it early and leaves no result. The last tests call AddBreakdown and FormatAmounts directly,
 * without a calculation around them.
 */
#include "core/sheet.h"
#include "support/sheet_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

using namespace testing;

// The order must match EuroTally, from 500 € down to 1 €, because PaidCents pairs values and
// tallies by index alone.
constexpr std::uint64_t EuroCents[] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100};
constexpr std::uint64_t CentCents[] = {50, 20, 10, 5, 2, 1};

// What the tallies pay out together, in cents.
std::uint64_t PaidCents(const PayoutSheet& sheet) {
  // Integer cents keep the check exact for the largest sheets below, where a double could no
  // longer hold each cent.
  std::uint64_t cents = 0;
  for (int i = 0; i < 9; ++i) cents += sheet.EuroTally()[i].Pieces * EuroCents[i];
  for (int i = 0; i < 6; ++i) cents += sheet.CentTally()[i].Pieces * CentCents[i];
  return cents;
}

class CalculateTest : public ::testing::Test {
 protected:
  // The observer is attached before a test fills any row, so tests that care about one calculation
  // only call Reset first.
  void SetUp() override { sheet.SetObserver(&observer); }

  PayoutSheet sheet;
  RecordingObserver observer;
};

TEST_F(CalculateTest, TheReferenceSheet) {
  FillRows(sheet, ExampleRows());
  Outcome outcome = sheet.Calculate();
  EXPECT_TRUE(outcome.ok);
  // Four rows remain after normalising, and the focus goes to the last of them, index 3.
  EXPECT_EQ(outcome.focus, AmountField(3));
  EXPECT_EQ(sheet.SumText(), "70.715,23");
  EXPECT_EQ(sheet.GrandTotalCents(), 7071523);
  EXPECT_DOUBLE_EQ(sheet.GrandTotal(), 70715.23);
  // The pieces are worked out per person and then multiplied, not taken from the total. For the
  // 500 € notes that is 10 × 1 + 5 × 3 + 4 × 7 + 3 × 21 = 116, whereas 70.715,23 € in one payment
  // would need only 141 of them and hardly any coins.
  const std::vector<ResultLine> lines = {
      {"116x", "500", "EURO"}, {"48x", "200", "EURO"}, {"7x", "100", "EURO"}, {"24x", "50", "EURO"},
      {"46x", "20", "EURO"},   {"3x", "10", "EURO"},   {"25x", "5", "EURO"},  {"53x", "2", "EURO"},
      {"10x", "1", "EURO"},    {"32x", "50", "CENT"},  {"34x", "20", "CENT"}, {"28x", "5", "CENT"},
      {"3x", "1", "CENT"},
  };
  EXPECT_EQ(sheet.ResultLines(), lines);
  // Tallies 2 and 4 are the 10 and 2 cent coins. They stay at zero, which is why the list above
  // skips them.
  EXPECT_EQ(sheet.CentTally()[2].Pieces, 0u);
  EXPECT_EQ(sheet.CentTally()[4].Pieces, 0u);
  EXPECT_EQ(AllRows(sheet, 4),
            (Rows{{"5.027,50", "1"}, {"2.988,91", "3"}, {"2.103,75", "7"}, {"1.999,75", "21"}}));
  EXPECT_TRUE(sheet.HasResult());
  EXPECT_FALSE(sheet.Calculating());
}

TEST_F(CalculateTest, SumsShowWhatTheRowsAddUpTo) {
  const std::pair<Rows, std::string> cases[] = {
      {{{"0,29", "1"}}, "0,29"},
      {{{"2988,91", "3"}}, "8.966,73"},
      {{{"0,1", "1"}, {"0,2", "1"}}, "0,30"},
      {{{"0,01", "999"}, {"0,02", "999"}, {"0,03", "999"}}, "59,94"},
      {{{"9.999.999,99", "999"}}, "9.989.999.990,01"},
  };
  for (const auto& [rows, sum] : cases) {
    SCOPED_TRACE(::testing::PrintToString(rows));
    // A new sheet for each case keeps rows and tallies of the previous one out of the sum.
    PayoutSheet fresh;
    FillRows(fresh, rows);
    ASSERT_TRUE(fresh.Calculate().ok);
    EXPECT_EQ(fresh.SumText(), sum);
    // Compares two separate results: the pieces to hand out must be worth exactly the total, so a
    // cent lost in the breakdown shows up even when the sum text is right.
    EXPECT_EQ(PaidCents(fresh), static_cast<std::uint64_t>(fresh.GrandTotalCents())) << sum;
  }
}

TEST_F(CalculateTest, TwentyNineCentsLoseNothingToRounding) {
  // As doubles, 0.29 * 100 is slightly below 29, so cutting off the fraction would pay 28 cents.
  // The right answer is 20 + 5 + 2 + 2. The empty count stands for one person.
  FillRows(sheet, {{"0,29", ""}});
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(
      sheet.ResultLines(),
      (std::vector<ResultLine>{{"1x", "20", "CENT"}, {"1x", "5", "CENT"}, {"2x", "2", "CENT"}}));
  EXPECT_EQ(sheet.Amount(0), "0,29");
}

TEST_F(CalculateTest, ZeroCountsGiveNoResultButStillFormatTheAmounts) {
  // A zero count, unlike a zero amount, does not remove its row. Both rows stay and are formatted,
  // but nothing is to be paid, so the call succeeds without a result.
  FillRows(sheet, {{"1234,5", "0"}, {"7", "0"}});
  Outcome outcome = sheet.Calculate();
  EXPECT_TRUE(outcome.ok);
  EXPECT_FALSE(sheet.HasResult());
  EXPECT_TRUE(sheet.ResultLines().empty());
  EXPECT_EQ(sheet.GrandTotalCents(), 0);
  EXPECT_EQ(AllRows(sheet, 2), (Rows{{"1.234,50", "0"}, {"7,00", "0"}}));
  EXPECT_FALSE(sheet.Calculating());
}

TEST_F(CalculateTest, CalculatingTwiceListsEachLineOnce) {
  FillRows(sheet, {{"888,88", "2"}});
  ASSERT_TRUE(sheet.Calculate().ok);
  const std::vector<ResultLine> first = sheet.ResultLines();
  // 888,88 uses each of the fifteen denominations exactly once: 888 € takes the nine euro values
  // and 88 cents the six cent values. Tallies that were not cleared would show as doubled pieces
  // in the second run.
  EXPECT_EQ(first.size(), 15u);
  observer.Reset();
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.ResultLines(), first);
  EXPECT_EQ(sheet.SumText(), "1.777,76");
  // The first run already left the amount in display form, so the second changes no text and
  // reports no field. The result is still announced, exactly once.
  EXPECT_TRUE(observer.fields.empty());
  EXPECT_EQ(observer.results, 1);
}

TEST_F(CalculateTest, TheWindowHearsOfTheResultAndTheRewrittenAmounts) {
  FillRows(sheet, {{"1,5", "2"}, {"", ""}, {"1,50", "1"}});
  observer.Reset();
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_TRUE(sheet.HasResult());
  EXPECT_GE(observer.results, 1);
  ASSERT_FALSE(observer.fields.empty());
  // The first and third row merge into 1,50 for three persons. Bringing that amount into display
  // form is the last change to a field, so its notice comes last.
  EXPECT_EQ(observer.fields.back(), AmountField(0));
  EXPECT_EQ(AllRows(sheet, 1), (Rows{{"1,50", "3"}}));
  EXPECT_TRUE(AllEmptyFrom(sheet, 1));
}

TEST_F(CalculateTest, AFaultLeavesNoResultAndNoPartialSum) {
  // The second row is at fault each time: an amount with three decimals, a fractional count, and a
  // count in letters.
  const Rows sheets[] = {
      {{"10", "2"}, {"1,234", "1"}},
      {{"10", "2"}, {"20", "1,5"}},
      {{"10", "2"}, {"20", "zwei"}},
  };
  for (const Rows& rows : sheets) {
    SCOPED_TRACE(::testing::PrintToString(rows));
    PayoutSheet fresh;
    // A successful calculation comes first, so that there is an old result which the failing one
    // has to remove.
    FillRows(fresh, {{"3", "3"}});
    ASSERT_TRUE(fresh.Calculate().ok);
    FillRows(fresh, rows);
    Outcome outcome = fresh.Calculate();
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.beep);
    EXPECT_FALSE(fresh.HasResult());
    EXPECT_TRUE(fresh.ResultLines().empty());
    EXPECT_FALSE(fresh.Calculating());
    // The amount is still 10 and not 10,00, because display formatting comes only after all rows
    // have been read.
    EXPECT_EQ(fresh.Amount(0), "10");
  }
}

// Counts over 999 are accepted and multiplied in full: 70.000 × 500 € + 999.999 × 0,01 € =
// 35.009.999,99 €. The cents stay 999.999 single coins, since each person is paid separately.
TEST_F(CalculateTest, CountsAboveTypingAreCountedInFull) {
  FillRows(sheet, {{"500", "70000"}, {"0,01", "999999"}});
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.SumText(), "35.009.999,99");
  EXPECT_EQ(sheet.ResultLines(),
            (std::vector<ResultLine>{{"70.000x", "500", "EURO"}, {"999.999x", "1", "CENT"}}));
}

TEST_F(CalculateTest, TheFullestSheetIsExact) {
  sheet.SetRowLevel(2);
  // All rows have the same amount, but 999 + 999 is over the merge limit of 999, so none of them
  // merge. Each person gets 19.999 notes of 500 €, and 19.999 × 999 × 30 rows gives the
  // 599.370.030 pieces expected below.
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    sheet.SetText(AmountField(row), "9.999.999,99");
    sheet.SetText(CountField(row), "999");
  }
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.SumText(), "299.699.999.700,30");
  EXPECT_EQ(PaidCents(sheet), 29969999970030u);
  EXPECT_EQ(sheet.ResultLines().front(), (ResultLine{"599.370.030x", "500", "EURO"}));

  // With counts from a file the pieces pass 32 bits.
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    sheet.SetText(AmountField(row), "9.999.999,99");
    sheet.SetText(CountField(row), "999999");
  }
  ASSERT_TRUE(sheet.Calculate().ok);
  // This total is beyond the range in which a double holds each whole number, and it is not a
  // multiple of 4, the spacing of doubles at this size. Only integer cents can give it exactly.
  EXPECT_EQ(sheet.GrandTotalCents(), 29999969970000030);
  EXPECT_EQ(PaidCents(sheet), 29999969970000030u);
  EXPECT_EQ(sheet.ResultLines().front(), (ResultLine{"599.969.400.030x", "500", "EURO"}));
}

// Every rule of the normalisation in one sheet: empty and zero rows go, an empty count is one,
// equal amounts merge while the persons fit 999, the rest closes up, and the amounts end in
// display form, counts as typed unless merged.
TEST_F(CalculateTest, TheRowsEndNormalisedAndFormatted) {
  FillRows(sheet, {{"", "5"},
                   {"1,5E2", ""},
                   {"0", "3"},
                   {"150", "007"},
                   {" 2.000,10 ", "998"},
                   {"2000,1", "2"},
                   {"-0", "4"},
                   {"0,1000000000000001", " 3 "},
                   {"2000,10", "1"}});
  const Outcome outcome = sheet.Calculate();
  ASSERT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.focus, AmountField(3));
  // The 150 rows merge to 1 + 7 = 8. For 2.000,10, 998 + 2 would be 1000, so that row stays; the
  // later count of 1 still fits the first row and makes 999. The unmerged count keeps its spaces,
  // and the long decimal is cut to 0,1 by the canonical form.
  EXPECT_EQ(AllRows(sheet, 4),
            (Rows{{"150,00", "8"}, {"2.000,10", "999"}, {"2.000,10", "2"}, {"0,10", " 3 "}}));
  EXPECT_TRUE(AllEmptyFrom(sheet, 4));
  EXPECT_EQ(sheet.SumText(), "2.003.300,40");
  // Two rows with the same amount that may not merge are no fault, so nothing is marked.
  EXPECT_FALSE(sheet.IsMarked(AmountField(1)));

  // A changed text is read afresh.
  sheet.SetText(AmountField(2), "1.000");
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(AllRows(sheet, 3), (Rows{{"150,00", "8"}, {"2.000,10", "999"}, {"1.000,00", "2"}}));
  EXPECT_EQ(sheet.SumText(), "2.001.300,20");
}

// A row that cannot be read stops the calculation there: the rows before it are normalised, the
// ones after it untouched.
TEST_F(CalculateTest, AnUnreadableRowStopsTheNormalisationThere) {
  FillRows(sheet, {{"5", ""}, {"0", "2"}, {"1,234", "1"}, {"7", "x"}});
  const Outcome outcome = sheet.Calculate();
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.focus, AmountField(2));
  // Row 0 has its empty count filled in and row 1 is cleared, but the gap stays open, because rows
  // close up only once all of them have been read.
  EXPECT_EQ(AllRows(sheet, 4), (Rows{{"5", "1"}, {"", ""}, {"1,234", "1"}, {"7", "x"}}));
  EXPECT_TRUE(sheet.IsMarked(AmountField(2)));
  EXPECT_FALSE(sheet.IsMarked(CountField(3)));

  // With the first fault corrected, the next run gets as far as row 3 and finds the count that was
  // not reported before.
  sheet.SetText(AmountField(2), "1,23");
  EXPECT_EQ(sheet.Calculate().focus, CountField(3));
  EXPECT_TRUE(sheet.IsMarked(CountField(3)));
  EXPECT_EQ(AllRows(sheet, 4), (Rows{{"5", "1"}, {"", ""}, {"1,23", "1"}, {"7", "x"}}));
}

TEST(AddBreakdown, PaysEachAmountWithTheFewestPieces) {
  PayoutSheet sheet;
  // The first argument is the count, the second the amount for one person. Each denomination
  // occurs once in 888.88, so each tally becomes 3.
  sheet.AddBreakdown(3, 888.88);
  for (const rc& tally : sheet.EuroTally()) EXPECT_EQ(tally.Pieces, 3u) << tally.ValueText;
  for (const rc& tally : sheet.CentTally()) EXPECT_EQ(tally.Pieces, 3u) << tally.ValueText;
  sheet.AddBreakdown(2, 0.07);
  // Calls add to the tallies. 0.07 is 5 + 2 cents for two persons, so both tallies go from 3 to 5,
  // while the 1 cent tally stays at 3.
  EXPECT_EQ(sheet.CentTally()[3].Pieces, 5u);
  EXPECT_EQ(sheet.CentTally()[4].Pieces, 5u);
  EXPECT_EQ(sheet.CentTally()[5].Pieces, 3u);
  sheet.AddBreakdown(5, 0);
  EXPECT_EQ(sheet.CentTally()[5].Pieces, 3u);
}

TEST(FormatAmounts, RewritesTheAmountsInDisplayForm) {
  PayoutSheet sheet;
  FillRows(sheet, {{"1234,5", "1"}, {"", "2"}, {"5", ""}, {"1.000.000", "1"}});
  sheet.FormatAmounts();
  // Only amounts that are present change. The empty amount does not become 0,00, and the empty
  // count is not filled with 1 as normalising would do.
  EXPECT_EQ(AllRows(sheet, 4),
            (Rows{{"1.234,50", "1"}, {"", "2"}, {"5,00", ""}, {"1.000.000,00", "1"}}));
}

}  // namespace
}  // namespace pavenzo
