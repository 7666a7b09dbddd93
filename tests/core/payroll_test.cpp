#include "core/payroll.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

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
        for (; added < 10000; ++added) tally.Add({1, "", 999'999'999, 999999});
      },
      PayrollOverflow);
  EXPECT_EQ(added, 9223);
  EXPECT_EQ(tally.Totals().totalCents, 9223LL * 999999 * 999'999'999);
}

}  // namespace
}  // namespace pavenzo
