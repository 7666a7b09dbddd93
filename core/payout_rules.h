#pragma once

#include "core/denominations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pavenzo {

// At least `count` pieces of one denomination in each envelope, where the amount allows.
struct MinimumPieces {
  int index = 0;
  std::uint32_t count = 0;
  friend bool operator==(const MinimumPieces&, const MinimumPieces&) = default;
};

// The rules an office pays cash by, beyond the denominations it leaves out. With every field
// at its default no rule applies and a payout is what it always was.
struct PayoutRules {
  // The index of the largest note an envelope may hold.
  std::optional<int> maxNote;
  // Largest denomination first, each denomination once.
  std::vector<MinimumPieces> minimum;
  // Each person's cash is rounded down to a multiple of this; the rest goes by transfer. 0 for
  // cash to the cent.
  std::int64_t roundCents = 0;
  // What the till holds before the payout; the bank order asks only for what is missing.
  std::optional<PieceCounts> onHand;
  // The total the payroll run arrived at, checked against the list's.
  std::optional<std::int64_t> expectedTotalCents;

  bool Any() const {
    return maxNote || !minimum.empty() || roundCents != 0 || onHand || expectedTotalCents;
  }
  friend bool operator==(const PayoutRules&, const PayoutRules&) = default;
};

// The denominations a payout may use once the largest note is applied.
DenominationSet EffectiveSet(DenominationSet set, const PayoutRules& rules);

// The denominations left out and the rules that apply, as short German lines for a document's
// first page ("Stückelungen: ohne 500 €", "Größter Schein je Person: 100 €", ...); none when the
// payout uses all fifteen and no rule.
std::vector<std::string> PayoutRulesLines(DenominationSet set, const PayoutRules& rules);

}  // namespace pavenzo
