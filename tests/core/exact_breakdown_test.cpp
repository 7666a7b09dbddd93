#include "core/exact_breakdown.h"

#include "core/sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

constexpr std::array<std::int64_t, 15> Values = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                                 100,   50,    20,    10,   5,    2,    1};

DenominationSet Without(std::initializer_list<std::int64_t> left) {
  DenominationSet set = DenominationSet::All();
  for (std::int64_t cents : left) {
    for (int i = 0; i < 15; ++i) {
      if (Values[i] == cents) set = set.Without(i);
    }
  }
  return set;
}

PieceCounts Pieces(std::map<std::int64_t, std::uint64_t> byValue) {
  PieceCounts pieces{};
  for (int i = 0; i < 15; ++i) {
    if (byValue.count(Values[i])) pieces[i] = byValue[Values[i]];
  }
  return pieces;
}

std::string Describe(DenominationSet set, std::int64_t cents) {
  std::string text = std::to_string(cents) + " cents with {";
  for (int i = 0; i < 15; ++i) {
    if (set.Contains(i)) text += " " + std::to_string(Values[i]);
  }
  return text + " }";
}

// The better of two answers: fewer pieces, then more pieces of the larger denominations.
bool Better(const PieceCounts& a, const PieceCounts& b) {
  std::uint64_t na = 0, nb = 0;
  for (int i = 0; i < 15; ++i) {
    na += a[i];
    nb += b[i];
  }
  if (na != nb) return na < nb;
  return a > b;  // lexicographic, from 500 € down
}

// The best answer of every amount up to `limit`, each compared in full with every answer that
// ends in one more piece: a best answer without one of its pieces is a best answer of the rest.
std::vector<std::optional<PieceCounts>> ReferenceAnswers(DenominationSet set, std::int64_t limit) {
  std::vector<std::optional<PieceCounts>> best(static_cast<std::size_t>(limit + 1));
  best[0] = PieceCounts{};
  for (std::int64_t amount = 1; amount <= limit; ++amount) {
    for (int i = 0; i < 15; ++i) {
      if (!set.Contains(i) || Values[i] > amount) continue;
      const auto& rest = best[static_cast<std::size_t>(amount - Values[i])];
      if (!rest) continue;
      PieceCounts candidate = *rest;
      ++candidate[i];
      auto& current = best[static_cast<std::size_t>(amount)];
      if (!current || Better(candidate, *current)) current = candidate;
    }
  }
  return best;
}

TEST(ExactBreakdownTest, AllFifteenPayAsTheSheetDoes) {
  const ExactBreakdown breakdown(DenominationSet::All());
  std::mt19937_64 random(1);
  std::vector<std::int64_t> amounts = {0, 1, 29, 49999, 50000, 502750, 298891, 999999999};
  for (int i = 0; i < 20000; ++i)
    amounts.push_back(static_cast<std::int64_t>(random() % 1000000000));
  for (std::int64_t cents : amounts) {
    PayoutSheet sheet;
    sheet.AddBreakdown(1, static_cast<double>(cents) / 100.0);
    PieceCounts expected{};
    for (int i = 0; i < 9; ++i) expected[i] = sheet.EuroTally()[i].Pieces;
    for (int i = 0; i < 6; ++i) expected[9 + i] = sheet.CentTally()[i].Pieces;
    ASSERT_EQ(breakdown.Of(cents), expected) << cents;
  }
}

TEST(ExactBreakdownTest, ChosenSets) {
  struct Case {
    DenominationSet set;
    std::int64_t cents;
    std::optional<PieceCounts> pieces;
  };
  const Case cases[] = {
      // Greedy would take 50 € and find no way on.
      {Without({1000, 500}), 6000, Pieces({{2000, 3}})},
      // 50 € + 2 × 5 € and 3 × 20 € are both three pieces: the larger denomination wins.
      {Without({1000}), 6000, Pieces({{5000, 1}, {500, 2}})},
      {Without({50000}), 100000, Pieces({{20000, 5}})},
      {Without({1, 2}), 3, std::nullopt},
      {Without({1, 2}), 999999999, std::nullopt},
      {Without({1, 2}), 999999995,
       Pieces({{50000, 19999},
               {20000, 2},
               {5000, 1},
               {2000, 2},
               {500, 1},
               {200, 2},
               {50, 1},
               {20, 2},
               {5, 1}})},
      {Without({1}), 1, std::nullopt},
      {Without({1}), 3, std::nullopt},
      {Without({1}), 6, Pieces({{2, 3}})},
      {DenominationSet::None(), 0, PieceCounts{}},
      {DenominationSet::None(), 1, std::nullopt},
      {Without({50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2}), 999999999,
       Pieces({{1, 999999999}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExactBreakdown(c.set).Of(c.cents), c.pieces) << Describe(c.set, c.cents);
  }
}

TEST(ExactBreakdownTest, EverySetAgainstFullComparisonOnSmallAmounts) {
  // Amounts up to 10 € can only use the ten denominations up to 10 €, so the reference is the
  // same for every set with the same of those.
  constexpr std::int64_t Limit = 1000;
  constexpr std::uint32_t SmallBits = 0b111111111100000;
  std::map<std::uint32_t, std::vector<std::optional<PieceCounts>>> references;
  for (std::uint32_t bits = 0; bits < (1u << 15); ++bits) {
    const DenominationSet set = DenominationSet::FromBits(bits);
    auto [reference, added] = references.try_emplace(bits & SmallBits);
    if (added)
      reference->second = ReferenceAnswers(DenominationSet::FromBits(bits & SmallBits), Limit);
    const ExactBreakdown breakdown(set, Limit);
    for (std::int64_t cents = 0; cents <= Limit; ++cents) {
      ASSERT_EQ(breakdown.Of(cents), reference->second[static_cast<std::size_t>(cents)])
          << Describe(set, cents);
    }
  }
}

// A best answer uses each denomination below the largest fewer times than it would take to
// replace them by fewer larger pieces, so its part below the largest stays under 1.056 €. The
// reference therefore tries every count of the largest piece that leaves at most 2.000 € to the
// rest, and pays that rest with the fully compared answers of the other denominations.
class LargeAmountReference {
 public:
  static constexpr std::int64_t RestLimit = 200000;

  explicit LargeAmountReference(DenominationSet set) : set_(set) {
    for (int i = 0; i < 15 && largest_ < 0; ++i) {
      if (set.Contains(i)) largest_ = i;
    }
    rest_ = ReferenceAnswers(set.Without(largest_), RestLimit);
  }

  std::optional<PieceCounts> Of(std::int64_t cents) const {
    const std::int64_t value = Values[largest_];
    std::optional<PieceCounts> best;
    for (std::int64_t count = cents / value; count >= 0 && cents - count * value <= RestLimit;
         --count) {
      const auto& rest = rest_[static_cast<std::size_t>(cents - count * value)];
      if (!rest) continue;
      PieceCounts candidate = *rest;
      candidate[largest_] += static_cast<std::uint64_t>(count);
      if (!best || Better(candidate, *best)) best = candidate;
    }
    return best;
  }

 private:
  DenominationSet set_;
  int largest_ = -1;
  std::vector<std::optional<PieceCounts>> rest_;
};

TEST(ExactBreakdownTest, SampledSetsOnLargeAmounts) {
  std::vector<DenominationSet> sets = {DenominationSet::All(),  Without({50000}),
                                       Without({50000, 20000}), Without({1, 2}),
                                       Without({1000, 500}),    Without({20000, 2000, 200, 20, 2})};
  std::mt19937_64 random(7);
  while (sets.size() < 12) {
    const auto set = DenominationSet::FromBits(static_cast<std::uint32_t>(random()));
    // The reference tries every count of the largest piece: with a small one that takes long.
    if (set.Contains(0) || set.Contains(1) || set.Contains(2)) sets.push_back(set);
  }
  for (const DenominationSet set : sets) {
    const ExactBreakdown breakdown(set);
    const LargeAmountReference reference(set);
    for (int i = 0; i < 300; ++i) {
      const std::int64_t cents =
          static_cast<std::int64_t>(i < 150 ? random() % 300000 : random() % (999'999'999 + 1));
      ASSERT_EQ(breakdown.Of(cents), reference.Of(cents)) << Describe(set, cents);
    }
    ASSERT_EQ(breakdown.Of(999'999'999), reference.Of(999'999'999)) << Describe(set, 0);
  }
}

TEST(ExactBreakdownTest, RefusesAmountsOutsideItsRange) {
  EXPECT_THROW(ExactBreakdown(DenominationSet::All()).Of(-1), std::out_of_range);
  EXPECT_THROW(ExactBreakdown(DenominationSet::All()).Of(999'999'999 + 1), std::out_of_range);
  EXPECT_THROW(ExactBreakdown(DenominationSet::All(), 100).Of(101), std::out_of_range);
}

}  // namespace
}  // namespace pavenzo
