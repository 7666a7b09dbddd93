#pragma once

#include "core/exact_breakdown.h"
#include "core/payout_rules.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pavenzo {

// Pays an envelope with at least so many pieces of some denominations where its amount allows,
// the rest exactly with the fewest pieces. The rules are taken from the largest denomination
// down, each with as many pieces as it asks for while what is left can still be paid; a rule
// for a denomination the set leaves out takes nothing.
class MinimumBreakdown {
 public:
  MinimumBreakdown(const ExactBreakdown& exact, const std::vector<MinimumPieces>& minimum);

  // Nothing when the set cannot pay the amount at all; raises std::out_of_range as
  // ExactBreakdown::Of does.
  std::optional<PieceCounts> Of(std::int64_t cents) const;

 private:
  const ExactBreakdown& exact_;
  std::vector<MinimumPieces> minimum_;
};

}  // namespace pavenzo
