#include "core/minimum_breakdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

constexpr std::array<std::int64_t, 15> Values = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                                 100,   50,    20,    10,   5,    2,    1};

int IndexOf(std::int64_t cents) {
  for (int i = 0; i < 15; ++i) {
    if (Values[i] == cents) return i;
  }
  return -1;
}

DenominationSet SetOf(std::initializer_list<std::int64_t> values) {
  std::uint32_t bits = 0;
  for (std::int64_t cents : values) bits |= 1u << IndexOf(cents);
  return DenominationSet::FromBits(bits);
}

std::vector<MinimumPieces> Rules(
    std::initializer_list<std::pair<std::int64_t, std::uint32_t>> rules) {
  std::vector<MinimumPieces> made;
  for (const auto& [cents, count] : rules) made.push_back({IndexOf(cents), count});
  return made;
}

// What an office wants, said without any search order: of all exact answers, the one that fills
// the rules best, the largest denomination's rule first (pieces beyond a rule's count do not
// count for it); then the fewest pieces; then more pieces of the larger denominations.
struct Score {
  std::vector<std::uint64_t> filled;
  std::uint64_t pieces = 0;
  PieceCounts counts{};
};

bool Better(const Score& a, const Score& b) {
  if (a.filled != b.filled) return a.filled > b.filled;
  if (a.pieces != b.pieces) return a.pieces < b.pieces;
  return a.counts > b.counts;
}

// Every way to pay `cents` with the set, each scored; the best is kept.
std::optional<PieceCounts> Searched(DenominationSet set, std::vector<MinimumPieces> rules,
                                    std::int64_t cents) {
  std::sort(rules.begin(), rules.end(),
            [](const MinimumPieces& a, const MinimumPieces& b) { return a.index < b.index; });
  std::optional<Score> best;
  PieceCounts counts{};
  std::function<void(int, std::int64_t)> search = [&](int index, std::int64_t rest) {
    if (index == 15) {
      if (rest != 0) return;
      Score score;
      score.counts = counts;
      for (int i = 0; i < 15; ++i) score.pieces += counts[i];
      for (const MinimumPieces& rule : rules) {
        score.filled.push_back(std::min<std::uint64_t>(counts[rule.index], rule.count));
      }
      if (!best || Better(score, *best)) best = score;
      return;
    }
    if (!set.Contains(index)) {
      search(index + 1, rest);
      return;
    }
    for (std::int64_t n = 0; n * Values[index] <= rest; ++n) {
      counts[index] = static_cast<std::uint64_t>(n);
      search(index + 1, rest - n * Values[index]);
    }
    counts[index] = 0;
  };
  search(0, cents);
  if (!best) return std::nullopt;
  return best->counts;
}

std::string Describe(DenominationSet set, const std::vector<MinimumPieces>& rules,
                     std::int64_t cents) {
  std::string text = std::to_string(cents) + " cents with {";
  for (int i = 0; i < 15; ++i) {
    if (set.Contains(i)) text += " " + std::to_string(Values[i]);
  }
  text += " }, at least";
  for (const MinimumPieces& rule : rules) {
    text += " " + std::to_string(rule.count) + " × " + std::to_string(Values[rule.index]);
  }
  return text;
}

struct Case {
  DenominationSet set;
  std::vector<MinimumPieces> rules;
  // Every amount from 0 to `upTo` in steps of `step` cents.
  std::int64_t upTo;
  std::int64_t step;
};

TEST(MinimumBreakdownTest, AsTheBestOfEveryWayToPay) {
  const DenominationSet coins = SetOf({200, 100, 50, 20, 10, 5, 2, 1});
  const DenominationSet euros = SetOf({5000, 2000, 1000, 500, 200, 100});
  const Case cases[] = {
      {coins, Rules({{100, 2}}), 120, 1},
      {coins, Rules({{50, 1}, {10, 2}, {1, 3}}), 120, 1},
      {coins, Rules({{200, 1}, {5, 4}}), 120, 1},
      {SetOf({200, 100, 50, 20, 10, 5, 2}), Rules({{50, 1}, {20, 3}}), 120, 1},
      {SetOf({100, 50, 20, 5, 2}), Rules({{20, 2}, {2, 3}}), 120, 1},
      // A rule for a denomination the set leaves out takes nothing.
      {SetOf({100, 20, 10, 2, 1}), Rules({{50, 1}, {10, 1}}), 120, 1},
      {euros, Rules({{500, 1}, {100, 2}}), 12000, 100},
      {euros, Rules({{2000, 2}, {500, 3}, {200, 1}}), 12000, 100},
      {SetOf({5000, 2000, 500, 200}), Rules({{500, 1}, {200, 2}}), 12000, 100},
  };
  for (const Case& c : cases) {
    const ExactBreakdown exact(c.set);
    const MinimumBreakdown minimum(exact, c.rules);
    for (std::int64_t cents = 0; cents <= c.upTo; cents += c.step) {
      EXPECT_EQ(minimum.Of(cents), Searched(c.set, c.rules, cents))
          << Describe(c.set, c.rules, cents);
    }
  }
}

TEST(MinimumBreakdownTest, TheRulesOfAnOfficeOnItsAmounts) {
  // --min 5=1 --min 1=2 with all fifteen: 1.234,56 € gets one 5 € note and two 1 € coins.
  const ExactBreakdown all(DenominationSet::All());
  const MinimumBreakdown office(all, Rules({{100, 2}, {500, 1}}));
  PieceCounts expected{};
  expected[IndexOf(50000)] = 2;
  expected[IndexOf(20000)] = 1;
  expected[IndexOf(2000)] = 1;
  expected[IndexOf(500)] = 2;
  expected[IndexOf(200)] = 1;
  expected[IndexOf(100)] = 2;
  expected[IndexOf(50)] = 1;
  expected[IndexOf(5)] = 1;
  expected[IndexOf(1)] = 1;
  EXPECT_EQ(office.Of(123456), expected);
  // 6 € allows the 5 € note and one 1 € coin only.
  PieceCounts six{};
  six[IndexOf(500)] = 1;
  six[IndexOf(100)] = 1;
  EXPECT_EQ(office.Of(600), six);
  // An amount below every rule is paid as without them.
  EXPECT_EQ(office.Of(60), all.Of(60));
  // What the set cannot pay, the rules cannot either.
  const ExactBreakdown noCents(SetOf({500, 100}));
  EXPECT_EQ(MinimumBreakdown(noCents, Rules({{100, 2}})).Of(150), std::nullopt);
}

}  // namespace
}  // namespace pavenzo
