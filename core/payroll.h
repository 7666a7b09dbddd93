#pragma once

#include "core/bank_order.h"
#include "core/denominations.h"
#include "core/exact_breakdown.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pavenzo {

// One line of a persons list: `count` persons who each receive `amountCents`.
struct Payee {
  std::uint64_t line = 0;  // as the spreadsheet numbers it, from 1
  std::string name;        // UTF-8
  std::int64_t amountCents = 0;
  std::uint32_t count = 1;
  friend bool operator==(const Payee&, const Payee&) = default;
};

// What goes into the envelope of each person of a line.
struct Envelope {
  Payee payee;
  PieceCounts pieces{};  // for one person
};

struct PayrollTotals {
  std::int64_t totalCents = 0;
  std::uint64_t persons = 0;
  PieceCounts pieces{};  // for every person together
};

// A whole payout as a document shows it: the envelopes in the order of the list, the totals
// and what to order from the bank.
struct PayrollPlan {
  PayrollTotals totals;
  std::vector<Envelope> envelopes;
  std::vector<BankOrderLine> bankOrder;
};

// A list whose total no longer fits the arithmetic; the message is German.
class PayrollOverflow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds up a persons list line by line, in constant memory.
class PayrollTally {
 public:
  explicit PayrollTally(const ExactBreakdown& breakdown) : breakdown_(breakdown) {}

  // The pieces for one person of the line, added for all its persons to the totals; nothing,
  // and the totals unchanged, when the denominations cannot pay its amount. Raises
  // PayrollOverflow when the totals would overflow.
  std::optional<PieceCounts> Add(const Payee& payee);

  const PayrollTotals& Totals() const { return totals_; }

 private:
  const ExactBreakdown& breakdown_;
  PayrollTotals totals_;
};

}  // namespace pavenzo
