/*
 * Checks how a set of payout rules turns into German report lines and how the largest note narrows
 * the denominations. Denomination indexes run from 500 € at 0 down to 0,01 € at 14.
 */
#include "core/payout_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pavenzo {
namespace {

TEST(PayoutRulesTest, NoRuleNoLine) {
  EXPECT_FALSE(PayoutRules{}.Any());
  EXPECT_TRUE(PayoutRulesLines(DenominationSet::All(), PayoutRules{}).empty());
}

TEST(PayoutRulesTest, EachRuleInOneGermanLine) {
  PayoutRules rules;
  rules.maxNote = 2;  // 100 €
  // Pairs of denomination index and pieces per person: one 5 € and two 1 €.
  rules.minimum = {{6, 1}, {8, 2}};
  rules.roundCents = 50;
  PieceCounts onHand{};
  onHand[3] = 3;
  onHand[7] = 40;
  rules.onHand = onHand;
  rules.expectedTotalCents = 208001;
  const std::vector<std::string> expected = {
      "Stückelungen: ohne 0,02\u00A0€ und 0,01\u00A0€",
      "Größter Schein je Person: 100\u00A0€",
      "Mindestens je Person, wo der Betrag es erlaubt: 1 × 5\u00A0€, 2 × 1\u00A0€",
      "Bar abgerundet auf 0,50\u00A0€, der Rest per Überweisung",
      "Kassenbestand vor der Auszahlung: 3 × 50\u00A0€, 40 × 2\u00A0€",
      "Kontrollsumme: 2.080,01\u00A0€ abgeglichen",
  };
  // The first line comes from the set rather than from a rule, so the two smallest coins must be
  // left out here.
  EXPECT_EQ(PayoutRulesLines(DenominationSet::All().Without(13).Without(14), rules), expected);
}

TEST(PayoutRulesTest, TheLargestNoteLeavesOutTheNotesAboveIt) {
  PayoutRules rules;
  rules.maxNote = 2;
  const DenominationSet set = EffectiveSet(DenominationSet::All().Without(5), rules);
  EXPECT_EQ(set, DenominationSet::All().Without(0).Without(1).Without(5));
}

}  // namespace
}  // namespace pavenzo
