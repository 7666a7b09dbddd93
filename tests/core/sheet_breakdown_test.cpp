#include "core/denominations.h"
#include "core/exact_breakdown.h"
#include "core/sheet.h"
#include "support/sheet_rows.h"

#include <gtest/gtest.h>

namespace pavenzo {
namespace {

using testing::ExampleRows;
using testing::FillRows;

TEST(SheetBreakdown, ChosenDenominationsPayEveryRowExactly) {
  PayoutSheet sheet;
  FillRows(sheet, ExampleRows());
  sheet.PayWith(DenominationSet::All().Without(0));
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.GrandTotalCents(), 7071523);
  EXPECT_EQ(sheet.SumText(), "70.715,23");
  // 200 € notes for each row's persons: 25 + 3 × 14 + 7 × 10 + 21 × 9.
  ASSERT_FALSE(sheet.ResultLines().empty());
  EXPECT_EQ(sheet.ResultLines().front(), (ResultLine{"326x", "200", "EURO"}));
  for (const ResultLine& line : sheet.ResultLines()) EXPECT_NE(line.value + line.unit, "500EURO");
  EXPECT_EQ(sheet.Pieces()[0], 0u);
  EXPECT_EQ(sheet.Pieces()[1], 326u);

  // A breakdown already built pays as its set does.
  sheet.PayWith(ExactBreakdown(DenominationSet::All().Without(0)));
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.ResultLines().front(), (ResultLine{"326x", "200", "EURO"}));

  // Back to every denomination: the list of the greedy breakdown, as always.
  sheet.PayWith(DenominationSet::All());
  EXPECT_FALSE(sheet.HasResult()) << "a new breakdown clears the result";
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.ResultLines().front(), (ResultLine{"116x", "500", "EURO"}));
  EXPECT_EQ(sheet.Pieces(), (PieceCounts{116, 48, 7, 24, 46, 3, 25, 53, 10, 32, 34, 0, 28, 0, 3}));
}

TEST(SheetBreakdown, AnAmountTheChoiceCannotPayIsMarkedWithAMessage) {
  PayoutSheet sheet;
  FillRows(sheet, {{"10", "1"}, {"1.234,57", "2"}});
  sheet.PayWith(DenominationSet::All().Without(13).Without(14));
  const Outcome outcome = sheet.Calculate();
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.focus, AmountField(1));
  EXPECT_TRUE(outcome.beep);
  EXPECT_EQ(outcome.message, "1.234,57 € lässt sich ohne 0,02 € und 0,01 € nicht genau zahlen");
  EXPECT_TRUE(sheet.IsMarked(AmountField(1)));
  EXPECT_FALSE(sheet.HasResult());
  // The amounts keep the text they were typed in, as with an invalid amount.
  EXPECT_EQ(sheet.Amount(1), "1234,57");
}

TEST(SheetBreakdown, MinimumPiecesGoIntoEveryEnvelopeItsAmountAllows) {
  PayoutSheet sheet;
  FillRows(sheet, {{"180", "2"}, {"7", "1"}});
  // One 5 € and two 1 € each: 180 € is 5 + 1 + 1 and then 173 € with the fewest pieces,
  // 100 + 50 + 20 + 2 + 1; 7 € is 5 + 1 + 1.
  sheet.PayWith(DenominationSet::All(), {{6, 1}, {8, 2}});
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.Pieces(), (PieceCounts{0, 0, 2, 2, 2, 0, 3, 2, 8, 0, 0, 0, 0, 0, 0}));

  // Without the rule: 100 + 50 + 20 + 10 and 5 + 2, as always.
  sheet.PayWith(DenominationSet::All());
  ASSERT_TRUE(sheet.Calculate().ok);
  EXPECT_EQ(sheet.Pieces(), (PieceCounts{0, 0, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(SheetBreakdown, HintNamesWhatIsLeftOut) {
  const struct {
    DenominationSet set;
    const char* text;
  } cases[] = {
      {DenominationSet::All(), ""},
      {DenominationSet::All().Without(0), "ohne 500 €"},
      {DenominationSet::All().Without(0).Without(14), "ohne 500 € und 0,01 €"},
      {DenominationSet::All().Without(0).Without(13).Without(14), "ohne 500 €, 0,02 € und 0,01 €"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutText(c.set), c.text) << c.text;
}

}  // namespace
}  // namespace pavenzo
