#pragma once

#include "core/denominations.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pavenzo {

// Banks hand out notes in bundles and coins in rolls.
enum class PackUnit { Bundle, Roll };

PackUnit UnitOf(int index);

// How many pieces one bundle or roll of each denomination holds, by index; each at least 1.
using PackSizes = std::array<std::uint32_t, DenominationCount>;
// A pack holds from 1 to this many pieces.
inline constexpr std::uint32_t MaxPackSize = 100'000;

// Bundles of 100 notes; rolls of 25 for 2 € and 1 €, of 40 for 50, 20 and 10 cent, of 50 for 5,
// 2 and 1 cent.
PackSizes StandardPackSizes();

// One denomination of the order: `units` full bundles or rolls and `loose` single pieces.
struct BankOrderLine {
  int index = 0;
  PackUnit unit = PackUnit::Bundle;
  std::uint32_t unitSize = 0;
  std::uint64_t units = 0;
  std::uint64_t loose = 0;
  friend bool operator==(const BankOrderLine&, const BankOrderLine&) = default;
};

// The order for the pieces of a whole payout, largest denomination first, without those that
// are not needed.
std::vector<BankOrderLine> BankOrder(const PieceCounts& pieces, const PackSizes& sizes);

// The order when the till holds `onHand` before the payout: only the pieces missing, rounded up
// to whole bundles and rolls, so that the bank hands over nothing loose.
std::vector<BankOrderLine> TillBankOrder(const PieceCounts& pieces, const PieceCounts& onHand,
                                         const PackSizes& sizes);

// What stays in the till after the payout: what it held and what was ordered, less what the
// envelopes took.
PieceCounts TillAfter(const PieceCounts& pieces, const PieceCounts& onHand,
                      const std::vector<BankOrderLine>& order);

}  // namespace pavenzo
