#include "core/exact_breakdown.h"

#include <limits>
#include <stdexcept>

namespace pavenzo {
namespace {

// A table entry: the run of equal pieces in the upper bits, the denomination in the lower five.
constexpr std::uint32_t IndexBits = 5;
constexpr std::uint32_t IndexMask = (1u << IndexBits) - 1;
constexpr std::uint32_t Unpayable = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t NoPieces = std::numeric_limits<std::uint32_t>::max();

std::uint32_t Step(int index, std::uint32_t run) {
  return run << IndexBits | static_cast<std::uint32_t>(index);
}

}  // namespace

// The table grows in one pass: the fewest pieces, the runs of the largest piece and the start of
// the period are found together for each amount, each from what the others found before it.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
ExactBreakdown::ExactBreakdown(DenominationSet set, std::int64_t largestCents)
    : set_(set), largestCents_(largestCents) {
  if (largestCents < 0 || largestCents > MaxPersonCents) {
    throw std::out_of_range("largest amount of a breakdown out of range");
  }
  std::vector<int> indices;
  for (int i = 0; i < DenominationCount; ++i) {
    if (set.Contains(i)) indices.push_back(i);
  }
  steps_.push_back(Step(0, 0));
  if (indices.empty()) return;
  largest_ = indices.front();
  const std::int64_t largestValue = DenominationCents[largest_];

  // Fewest pieces per amount. Trying the denominations from the largest down and keeping only a
  // strict improvement picks the largest first piece among the fewest-piece answers, and that
  // answer is the one with more of the larger denominations: the rule of ties.
  std::vector<std::uint32_t> fewest = {0};
  std::int64_t holdingLargest = 0;
  for (std::int64_t amount = 1; amount <= largestCents; ++amount) {
    std::uint32_t best = NoPieces;
    int bestIndex = -1;
    for (int index : indices) {
      const std::int64_t value = DenominationCents[index];
      if (value > amount) continue;
      const std::uint32_t pieces = fewest[static_cast<std::size_t>(amount - value)];
      if (pieces != NoPieces && pieces + 1 < best) {
        best = pieces + 1;
        bestIndex = index;
      }
    }
    fewest.push_back(best);
    if (bestIndex < 0) {
      steps_.push_back(Unpayable);
    } else {
      const std::uint32_t rest =
          steps_[static_cast<std::size_t>(amount - DenominationCents[bestIndex])];
      const bool sameRun = rest != Unpayable &&
                           (rest & IndexMask) == static_cast<std::uint32_t>(bestIndex) &&
                           (rest >> IndexBits) > 0;
      steps_.push_back(Step(bestIndex, sameRun ? (rest >> IndexBits) + 1 : 1));
    }

    // Once a whole stretch as long as the largest denomination is unpayable or holds it, every
    // larger amount does too: an answer without it would pass through that stretch, and a part
    // of a best answer is the best answer of its own amount.
    holdingLargest = (bestIndex < 0 || bestIndex == largest_) ? holdingLargest + 1 : 0;
    if (holdingLargest == largestValue) {
      periodStart_ = amount - largestValue + 1;
      break;
    }
  }
}

std::optional<PieceCounts> ExactBreakdown::Of(std::int64_t cents) const {
  if (cents < 0 || cents > largestCents_) {
    throw std::out_of_range("amount outside the breakdown's range");
  }
  PieceCounts pieces{};
  if (largest_ < 0) {
    if (cents != 0) return std::nullopt;
    return pieces;
  }
  if (cents >= static_cast<std::int64_t>(steps_.size())) {
    const std::int64_t largestValue = DenominationCents[largest_];
    const std::int64_t extra = (cents - periodStart_) / largestValue;
    pieces[largest_] = static_cast<std::uint64_t>(extra);
    cents -= extra * largestValue;
  }
  if (!Walk(cents, pieces)) return std::nullopt;
  return pieces;
}

bool ExactBreakdown::Walk(std::int64_t cents, PieceCounts& pieces) const {
  while (cents > 0) {
    const std::uint32_t step = steps_[static_cast<std::size_t>(cents)];
    if (step == Unpayable) return false;
    const std::uint32_t index = step & IndexMask;
    const std::uint32_t run = step >> IndexBits;
    pieces[index] += run;
    cents -= static_cast<std::int64_t>(run) * DenominationCents[index];
  }
  return true;
}

}  // namespace pavenzo
