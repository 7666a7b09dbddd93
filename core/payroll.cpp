/*
 * Sums cash and persons at once but puts off most of the work on pieces. Pieces wait in three
 * places: persons per table entry, a running number of largest pieces, and `flushed_` for those
 * already broken down. Both forms of Add feed these, Merge joins them with another tally's, and
 * Totals combines them into one count per denomination.
 */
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
  // Compares with the room left, because a signed sum past the maximum is undefined. Like
  // CheckedMultiply, this relies on `a` not being negative.
  if (b > std::numeric_limits<T>::max() - a) Overflow(line);
  return a + b;
}

template <typename T>
T CheckedMultiply(T a, T b, std::uint64_t line) {
  // The test for 0 keeps the division defined; a product with 0 always fits.
  if (a != 0 && b > std::numeric_limits<T>::max() / a) Overflow(line);
  return a * b;
}

}  // namespace

PayrollTally::PayrollTally(const ExactBreakdown& breakdown)
    : breakdown_(breakdown), personsByEntry_(breakdown.TableSize(), 0) {}

bool PayrollTally::Add(const Payee& payee) {
  const std::optional<ExactBreakdown::Reduced> reduced = breakdown_.Reduce(payee.amountCents);
  if (!reduced) return false;
  // Everything is checked before anything changes, so a refused line leaves the totals whole.
  // The pieces need no check of their own: their values add up to the total, so no count of
  // pieces can outgrow it.
  const std::uint64_t line = payee.line;
  const std::int64_t totalCents = CheckedAdd<std::int64_t>(
      totalCents_, CheckedMultiply<std::int64_t>(payee.count, payee.amountCents, line), line);
  persons_ = CheckedAdd<std::uint64_t>(persons_, payee.count, line);
  totalCents_ = totalCents;  // after the last check
  largestPieces_ += reduced->largestPieces * payee.count;
  AddPersons(reduced->entry, payee.count);
  return true;
}

void PayrollTally::Add(const Payee& payee, const PieceCounts& pieces) {
  const std::uint64_t line = payee.line;
  const std::int64_t totalCents = CheckedAdd<std::int64_t>(
      totalCents_, CheckedMultiply<std::int64_t>(payee.count, payee.amountCents, line), line);
  persons_ = CheckedAdd<std::uint64_t>(persons_, payee.count, line);
  totalCents_ = totalCents;
  // `pieces` is for one person, hence the factor. These go straight to `flushed_`, as the table
  // entry of the amount could stand for a different choice of pieces.
  for (int i = 0; i < DenominationCount; ++i) flushed_[i] += pieces[i] * payee.count;
}

void PayrollTally::AddPersons(std::size_t entry, std::uint32_t count) {
  std::uint32_t& persons = personsByEntry_[entry];
  // Only the persons counted so far are flushed: at 4294967000, 500 more would pass the limit of
  // 4294967295, so the old count is broken down and the entry restarts at 500.
  if (count > std::numeric_limits<std::uint32_t>::max() - persons) {
    breakdown_.AddPieces(entry, 0, persons, flushed_);
    persons = 0;
  }
  persons += count;
}

bool PayrollTally::Merge(const PayrollTally& other) {
  if (other.totalCents_ > std::numeric_limits<std::int64_t>::max() - totalCents_ ||
      other.persons_ > std::numeric_limits<std::uint64_t>::max() - persons_) {
    return false;
  }
  totalCents_ += other.totalCents_;
  persons_ += other.persons_;
  largestPieces_ += other.largestPieces_;
  for (int i = 0; i < DenominationCount; ++i) flushed_[i] += other.flushed_[i];
  for (std::size_t entry = 0; entry < personsByEntry_.size(); ++entry) {
    // An entry means the same in both tallies only with the same breakdown. Going through
    // AddPersons flushes an entry whose joint count would not fit 32 bits.
    if (other.personsByEntry_[entry] != 0) AddPersons(entry, other.personsByEntry_[entry]);
  }
  return true;
}

PayrollTotals PayrollTally::Totals() const {
  PayrollTotals totals;
  totals.totalCents = totalCents_;
  totals.persons = persons_;
  // Works on a copy, so the tally stays unchanged and can take more lines after its totals were
  // read.
  totals.pieces = flushed_;
  for (std::size_t entry = 0; entry < personsByEntry_.size(); ++entry) {
    if (personsByEntry_[entry] != 0) {
      breakdown_.AddPieces(entry, 0, personsByEntry_[entry], totals.pieces);
    }
  }
  // Entry 0, the amount 0, holds no pieces of its own.
  breakdown_.AddPieces(0, largestPieces_, 1, totals.pieces);
  return totals;
}

}  // namespace pavenzo
