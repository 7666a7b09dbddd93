#pragma once

#include "core/amount.h"
#include "core/denominations.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pavenzo {

// The largest amount of one person, in cents.
inline constexpr std::int64_t MaxPersonCents = MaxAmountCents;

// Pays amounts exactly with the fewest pieces a set of denominations allows. Where several
// answers need equally few pieces, the one with more of the larger denominations wins (piece
// counts compared from 500 € down), so the result never depends on the order of a search.
//
// Greedy is not enough for a subset (without 10 € and 5 €, 60 € is 3 × 20 €), so the set-up
// solves every amount up to the point from which each answer holds the largest denomination;
// beyond it an amount is that many largest pieces plus an answer from the table. That point is
// found while the table grows, never guessed; it lies below two or three times the largest
// denomination for the euro's sets, so the table stays small.
class ExactBreakdown {
 public:
  // `largestCents` is the largest amount the breakdown will be asked for; a smaller one makes
  // the set-up cheaper where every amount is small.
  explicit ExactBreakdown(DenominationSet set, std::int64_t largestCents = MaxPersonCents);

  DenominationSet Set() const { return set_; }

  // The pieces for one person, or nothing when the set cannot pay the amount exactly. Raises
  // std::out_of_range for an amount below 0 or above `largestCents`.
  std::optional<PieceCounts> Of(std::int64_t cents) const;

  // Entries of the set-up table, for the benchmark.
  std::size_t TableSize() const { return steps_.size(); }

  // An amount as the table holds it: an entry and how many largest pieces come on top. Totals
  // add these up per entry and break each entry down once at the end.
  struct Reduced {
    std::size_t entry = 0;
    std::uint64_t largestPieces = 0;
  };
  // Nothing when the set cannot pay the amount; raises std::out_of_range as Of does.
  std::optional<Reduced> Reduce(std::int64_t cents) const;
  // Adds `times` the pieces of a table entry, and of `largestPieces` largest pieces, to `pieces`.
  void AddPieces(std::size_t entry, std::uint64_t largestPieces, std::uint64_t times,
                 PieceCounts& pieces) const;

 private:
  // Adds the table's answer for `cents`; false when the amount cannot be paid.
  bool Walk(std::int64_t cents, PieceCounts& pieces) const;
  // Fills the table for the set's denominations, largest first.
  void Solve(const std::vector<int>& indices);
  void PackEntries();

  DenominationSet set_;
  std::int64_t largestCents_;
  int largest_ = -1;
  // From here on every payable amount holds the largest denomination; -1 while the table ends
  // before that point.
  std::int64_t periodStart_ = -1;
  // For each amount of the table: its largest denomination and how many of it the answer holds.
  // Stepping down by them visits each denomination of the answer once.
  std::vector<std::uint32_t> steps_;
  // The whole answer of each amount of the table in one word, four bits a denomination, so an
  // envelope costs one load; an answer with more than fifteen of one piece is marked to be
  // walked instead.
  std::vector<std::uint64_t> packed_;
  // One bit an amount of the table, set where it can be paid: small enough to stay in the
  // nearest cache while a list is tallied.
  std::vector<std::uint64_t> payable_;
};

}  // namespace pavenzo
