/*
 * Splits an amount into pieces set aside rule by rule and a rest that ExactBreakdown pays, then
 * adds the two. The constructor drops rules that could take nothing and keeps a reference to
 * `exact`, which must outlive this object.
 */
#include "core/minimum_breakdown.h"

#include <algorithm>

namespace pavenzo {

MinimumBreakdown::MinimumBreakdown(const ExactBreakdown& exact,
                                   const std::vector<MinimumPieces>& minimum)
    : exact_(exact) {
  for (const MinimumPieces& rule : minimum) {
    if (rule.count > 0 && exact.Set().Contains(rule.index)) minimum_.push_back(rule);
  }
  std::sort(minimum_.begin(), minimum_.end(),
            [](const MinimumPieces& a, const MinimumPieces& b) { return a.index < b.index; });
}

std::optional<PieceCounts> MinimumBreakdown::Of(std::int64_t cents) const {
  PieceCounts taken{};
  std::int64_t rest = cents;
  for (const MinimumPieces& rule : minimum_) {
    const std::int64_t value = DenominationCents[rule.index];
    // Steps down from the highest count until the rest is payable: with only 50 and 20 euro notes,
    // 2 × 50 asked of 110 euros would leave 10, so it takes 1 × 50 and leaves 60.
    for (std::int64_t pieces = std::min<std::int64_t>(rule.count, rest / value); pieces > 0;
         --pieces) {
      if (exact_.Of(rest - pieces * value)) {
        taken[rule.index] = static_cast<std::uint64_t>(pieces);
        rest -= pieces * value;
        break;
      }
    }
  }
  // Each step above kept the rest payable, so this is empty only if the full amount could not be
  // paid.
  std::optional<PieceCounts> pieces = exact_.Of(rest);
  if (!pieces) return std::nullopt;
  for (int i = 0; i < DenominationCount; ++i) (*pieces)[i] += taken[i];
  return pieces;
}

}  // namespace pavenzo
