/*
 * Turns piece counts into an order of bundles and rolls. One kind of order covers the whole need,
 * the other just what the till lacks. TillAfter then books the order's lines into the stock and
 * takes the payout off.
 */
#include "core/bank_order.h"

namespace pavenzo {

PackUnit UnitOf(int index) {
  return IsNote(index) ? PackUnit::Bundle : PackUnit::Roll;
}

PackSizes StandardPackSizes() {
  PackSizes sizes{};
  for (int i = 0; i < DenominationCount; ++i) {
    const std::int64_t cents = DenominationCents[i];
    if (IsNote(i)) {
      sizes[i] = 100;
    } else if (cents >= 100) {
      sizes[i] = 25;
    } else if (cents >= 10) {
      sizes[i] = 40;
    } else {
      sizes[i] = 50;
    }
  }
  return sizes;
}

std::vector<BankOrderLine> BankOrder(const PieceCounts& pieces, const PackSizes& sizes) {
  std::vector<BankOrderLine> order;
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] == 0) continue;
    // A pack size of 0 counts as 1, which keeps the division defined.
    const std::uint64_t size = sizes[i] == 0 ? 1 : sizes[i];
    order.push_back(
        {i, UnitOf(i), static_cast<std::uint32_t>(size), pieces[i] / size, pieces[i] % size});
  }
  return order;
}

std::vector<BankOrderLine> TillBankOrder(const PieceCounts& pieces, const PieceCounts& onHand,
                                         const PackSizes& sizes) {
  std::vector<BankOrderLine> order;
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] <= onHand[i]) continue;
    const std::uint64_t missing = pieces[i] - onHand[i];
    const std::uint64_t size = sizes[i] == 0 ? 1 : sizes[i];
    // Adding size - 1 rounds up: 110 missing notes in bundles of 100 give 209 / 100 = 2 bundles.
    order.push_back(
        {i, UnitOf(i), static_cast<std::uint32_t>(size), (missing + size - 1) / size, 0});
  }
  return order;
}

PieceCounts TillAfter(const PieceCounts& pieces, const PieceCounts& onHand,
                      const std::vector<BankOrderLine>& order) {
  PieceCounts till = onHand;
  for (const BankOrderLine& line : order)
    till[line.index] += line.units * line.unitSize + line.loose;
  // The counts are unsigned, so stock plus order must cover the payout or the result wraps.
  for (int i = 0; i < DenominationCount; ++i) till[i] -= pieces[i];
  return till;
}

}  // namespace pavenzo
