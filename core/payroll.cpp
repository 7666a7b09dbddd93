#include "core/payroll.h"

#include <limits>

namespace pavenzo {
namespace {

template <typename T>
T CheckedAdd(T a, T b) {
  if (b > std::numeric_limits<T>::max() - a) throw PayrollOverflow("Die Summe ist zu groß");
  return a + b;
}

template <typename T>
T CheckedMultiply(T a, T b) {
  if (a != 0 && b > std::numeric_limits<T>::max() / a) {
    throw PayrollOverflow("Die Summe ist zu groß");
  }
  return a * b;
}

}  // namespace

std::optional<PieceCounts> PayrollTally::Add(const Payee& payee) {
  std::optional<PieceCounts> pieces = breakdown_.Of(payee.amountCents);
  if (!pieces) return std::nullopt;
  // Everything is checked before anything changes, so a refused line leaves the totals whole.
  PayrollTotals next = totals_;
  next.totalCents = CheckedAdd<std::int64_t>(
      next.totalCents, CheckedMultiply<std::int64_t>(payee.count, payee.amountCents));
  next.persons = CheckedAdd<std::uint64_t>(next.persons, payee.count);
  for (int i = 0; i < DenominationCount; ++i) {
    next.pieces[i] = CheckedAdd<std::uint64_t>(
        next.pieces[i], CheckedMultiply<std::uint64_t>(payee.count, (*pieces)[i]));
  }
  totals_ = next;
  return pieces;
}

}  // namespace pavenzo
