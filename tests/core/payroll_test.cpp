#include "core/payroll.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

TEST(DenominationTest, TextsAsTheResultListWritesThem) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> cents;
  };
  const Case cases[] = {{"500", 50000},
                        {"5", 500},
                        {"1", 100},
                        {"0,50", 50},
                        {"0,5", 50},
                        {"0,01", 1},
                        {" 2,00 ", 200},
                        {"0,03", std::nullopt},
                        {"1000", std::nullopt},
                        {"", std::nullopt},
                        {"abc", std::nullopt},
                        {"-5", std::nullopt},
                        {"0", std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<int> index = DenominationOfText(c.text);
    ASSERT_EQ(index.has_value(), c.cents.has_value()) << c.text;
    if (index) {
      EXPECT_EQ(DenominationCents[*index], *c.cents) << c.text;
    }
  }
  EXPECT_EQ(DenominationValueText(0), "500");
  EXPECT_EQ(DenominationUnit(0), "EURO");
  EXPECT_EQ(DenominationValueText(9), "50");
  EXPECT_EQ(DenominationUnit(9), "CENT");
  EXPECT_EQ(DenominationEuroText(9), "0,50");
  EXPECT_EQ(DenominationEuroText(14), "0,01");
}

TEST(BankOrderTest, BundlesRollsAndLoosePieces) {
  PieceCounts pieces{};
  pieces[0] = 116;   // 500 €
  pieces[6] = 100;   // 5 €
  pieces[7] = 53;    // 2 €
  pieces[9] = 39;    // 50 cent
  pieces[14] = 101;  // 1 cent
  const std::vector<BankOrderLine> expected = {
      {0, PackUnit::Bundle, 100, 1, 16}, {6, PackUnit::Bundle, 100, 1, 0},
      {7, PackUnit::Roll, 25, 2, 3},     {9, PackUnit::Roll, 40, 0, 39},
      {14, PackUnit::Roll, 50, 2, 1},
  };
  EXPECT_EQ(BankOrder(pieces, StandardPackSizes()), expected);

  PackSizes sizes = StandardPackSizes();
  sizes[14] = 100;
  EXPECT_EQ(BankOrder(pieces, sizes).back(), (BankOrderLine{14, PackUnit::Roll, 100, 1, 1}));
}

// With a till that holds pieces already, only what is missing is ordered, in whole bundles and
// rolls, and the till keeps what it held and what came, less what the envelopes took.
TEST(BankOrderTest, OnlyWhatTheTillLacksInWholeUnits) {
  PieceCounts pieces{};
  pieces[0] = 116;  // 500 €: 20 on hand, 96 missing, one bundle
  pieces[6] = 100;  // 5 €: 100 on hand, nothing to order
  pieces[7] = 53;   // 2 €: 3 on hand, 50 missing, two rolls of 25
  pieces[9] = 39;   // 50 cent: none on hand, one roll of 40
  PieceCounts onHand{};
  onHand[0] = 20;
  onHand[6] = 130;
  onHand[7] = 3;
  onHand[13] = 7;  // 2 cent, not needed at all
  const std::vector<BankOrderLine> expected = {
      {0, PackUnit::Bundle, 100, 1, 0},
      {7, PackUnit::Roll, 25, 2, 0},
      {9, PackUnit::Roll, 40, 1, 0},
  };
  const std::vector<BankOrderLine> order = TillBankOrder(pieces, onHand, StandardPackSizes());
  EXPECT_EQ(order, expected);
  PieceCounts after{};
  after[0] = 4;
  after[6] = 30;
  after[9] = 1;
  after[13] = 7;
  EXPECT_EQ(TillAfter(pieces, onHand, order), after);
}

TEST(PayrollTallyTest, AddsPersonsAndRefusesWhatCannotBePaid) {
  const ExactBreakdown breakdown(DenominationSet::All().Without(14));
  PayrollTally tally(breakdown);
  ASSERT_TRUE(tally.Add({2, "Anna", 12350, 3}));
  EXPECT_FALSE(tally.Add({3, "Bert", 1, 1}));
  ASSERT_TRUE(tally.Add({4, "Cem", 0, 2}));
  EXPECT_EQ(tally.Totals().totalCents, 37050);
  EXPECT_EQ(tally.Totals().persons, 5u);
  PieceCounts expected{};
  // 123,50 € is 100 + 20 + 2 + 1 € + 50 cent, for each of three persons.
  for (int index : {2, 4, 7, 8, 9}) expected[index] = 3;
  EXPECT_EQ(tally.Totals().pieces, expected);
}

// The tally counts persons per amount and breaks down at the end; its pieces must be those of
// breaking down every line, for any set, also where one amount's persons pass 2^32 and where a
// list is tallied in parts.
TEST(PayrollTallyTest, PiecesAsIfEveryLineWereBrokenDown) {
  std::mt19937_64 random(11);
  for (std::uint32_t bits : {0x7FFFu, 0x7FFEu, 0x7FFEu & 0x1FFFu, 0x7DF3u, 0x4001u, 0x0001u}) {
    const ExactBreakdown breakdown(DenominationSet::FromBits(bits));
    PayrollTally whole(breakdown);
    PayrollTally first(breakdown);
    PayrollTally second(breakdown);
    PieceCounts expected{};
    std::int64_t total = 0;
    for (std::uint64_t line = 1; line <= 3000; ++line) {
      const std::int64_t cents = line % 3 == 0 ? static_cast<std::int64_t>(random() % 20000)
                                               : static_cast<std::int64_t>(random() % 300000);
      const std::uint32_t count = line == 7 || line == 8 ? 4'000'000'000u : 1 + random() % 4;
      const Payee payee{line, "", count > 4 ? 1234 : cents, count};
      const std::optional<PieceCounts> pieces = breakdown.Of(payee.amountCents);
      ASSERT_EQ(whole.Add(payee), pieces.has_value()) << bits << " " << payee.amountCents;
      (line <= 1500 ? first : second).Add(payee);
      if (!pieces) continue;
      total += payee.amountCents * payee.count;
      for (int i = 0; i < DenominationCount; ++i) expected[i] += (*pieces)[i] * payee.count;
    }
    ASSERT_TRUE(first.Merge(second));
    for (const PayrollTotals& totals : {whole.Totals(), first.Totals()}) {
      EXPECT_EQ(totals.pieces, expected) << bits;
      EXPECT_EQ(totals.totalCents, total) << bits;
    }
  }
}

TEST(PayrollTallyTest, RefusesATotalBeyondTheArithmetic) {
  const ExactBreakdown breakdown(DenominationSet::All());
  PayrollTally tally(breakdown);
  // 999.999 persons of 9.999.999,99 € are about 10^15 cents; 10^4 such lines pass 2^63.
  int added = 0;
  EXPECT_THROW(
      {
        for (; added < 10000; ++added) tally.Add({1, "", MaxPersonCents, 999999});
      },
      PayrollOverflow);
  EXPECT_EQ(added, 9223);
  EXPECT_EQ(tally.Totals().totalCents, 9223LL * 999999 * MaxPersonCents);
}

}  // namespace
}  // namespace pavenzo
