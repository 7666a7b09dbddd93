#include "core/bank_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace pavenzo {
namespace {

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

}  // namespace
}  // namespace pavenzo
