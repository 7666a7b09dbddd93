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

// A packed answer: four bits for each of the fifteen denominations, and two flags on top.
constexpr int PieceBits = 4;
constexpr std::uint64_t PieceMask = (1u << PieceBits) - 1;
constexpr std::uint64_t PackedUnpayable = 1ull << 63;
constexpr std::uint64_t PackedWalk = 1ull << 62;

std::uint32_t Step(int index, std::uint32_t run) {
  return run << IndexBits | static_cast<std::uint32_t>(index);
}

}  // namespace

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
  if (!indices.empty()) Solve(indices);
  PackEntries();
}

void ExactBreakdown::Solve(const std::vector<int>& indices) {
  const std::int64_t largestCents = largestCents_;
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

void ExactBreakdown::PackEntries() {
  packed_.reserve(steps_.size());
  payable_.assign((steps_.size() + 63) / 64, 0);
  for (std::size_t cents = 0; cents < steps_.size(); ++cents) {
    PieceCounts pieces{};
    if (!Walk(static_cast<std::int64_t>(cents), pieces)) {
      packed_.push_back(PackedUnpayable);
      continue;
    }
    payable_[cents / 64] |= std::uint64_t{1} << (cents % 64);
    std::uint64_t word = 0;
    for (int i = 0; i < DenominationCount; ++i) {
      if (pieces[i] > PieceMask) {
        word = PackedWalk;
        break;
      }
      word |= pieces[i] << (i * PieceBits);
    }
    packed_.push_back(word);
  }
}

std::optional<ExactBreakdown::Reduced> ExactBreakdown::Reduce(std::int64_t cents) const {
  if (cents < 0 || cents > largestCents_) {
    throw std::out_of_range("amount outside the breakdown's range");
  }
  Reduced reduced;
  if (largest_ < 0) {
    if (cents != 0) return std::nullopt;
    return reduced;
  }
  if (cents >= static_cast<std::int64_t>(packed_.size())) {
    const std::int64_t largestValue = DenominationCents[largest_];
    const std::int64_t extra = (cents - periodStart_) / largestValue;
    reduced.largestPieces = static_cast<std::uint64_t>(extra);
    cents -= extra * largestValue;
  }
  reduced.entry = static_cast<std::size_t>(cents);
  if (!(payable_[reduced.entry / 64] >> (reduced.entry % 64) & 1)) return std::nullopt;
  return reduced;
}

void ExactBreakdown::AddPieces(std::size_t entry, std::uint64_t largestPieces, std::uint64_t times,
                               PieceCounts& pieces) const {
  if (largestPieces != 0) pieces[largest_] += largestPieces * times;
  const std::uint64_t word = packed_[entry];
  if (word & PackedWalk) {
    PieceCounts walked{};
    Walk(static_cast<std::int64_t>(entry), walked);
    for (int i = 0; i < DenominationCount; ++i) pieces[i] += walked[i] * times;
    return;
  }
  for (int i = 0; i < DenominationCount; ++i) {
    pieces[i] += (word >> (i * PieceBits) & PieceMask) * times;
  }
}

std::optional<PieceCounts> ExactBreakdown::Of(std::int64_t cents) const {
  const std::optional<Reduced> reduced = Reduce(cents);
  if (!reduced) return std::nullopt;
  PieceCounts pieces{};
  const std::uint64_t word = packed_[reduced->entry];
  if (word & PackedWalk) {
    Walk(static_cast<std::int64_t>(reduced->entry), pieces);
  } else {
    for (int i = 0; i < DenominationCount; ++i) pieces[i] = word >> (i * PieceBits) & PieceMask;
  }
  if (reduced->largestPieces != 0) pieces[largest_] += reduced->largestPieces;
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
