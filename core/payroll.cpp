#include "core/payroll.h"

#include <limits>
#include <string>

namespace pavenzo {
namespace {

[[noreturn]] void Overflow(std::uint64_t line) {
  throw PayrollOverflow("Zeile " + std::to_string(line) + ": Die Summe wird zu groß");
}

template <typename T>
T CheckedAdd(T a, T b, std::uint64_t line) {
  if (b > std::numeric_limits<T>::max() - a) Overflow(line);
  return a + b;
}

template <typename T>
T CheckedMultiply(T a, T b, std::uint64_t line) {
  if (a != 0 && b > std::numeric_limits<T>::max() / a) Overflow(line);
  return a * b;
}

}  // namespace

std::optional<PieceCounts> PayrollTally::Add(const Payee& payee) {
  std::optional<PieceCounts> pieces = breakdown_.Of(payee.amountCents);
  if (!pieces) return std::nullopt;
  // Everything is checked before anything changes, so a refused line leaves the totals whole.
  PayrollTotals next = totals_;
  const std::uint64_t line = payee.line;
  next.totalCents = CheckedAdd<std::int64_t>(
      next.totalCents, CheckedMultiply<std::int64_t>(payee.count, payee.amountCents, line), line);
  next.persons = CheckedAdd<std::uint64_t>(next.persons, payee.count, line);
  for (int i = 0; i < DenominationCount; ++i) {
    next.pieces[i] = CheckedAdd<std::uint64_t>(
        next.pieces[i], CheckedMultiply<std::uint64_t>(payee.count, (*pieces)[i], line), line);
  }
  totals_ = next;
  return pieces;
}

}  // namespace pavenzo
