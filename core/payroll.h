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
  // Where the list has such columns, else empty; UTF-8. (Initialised, so that a payee may be
  // written with only the fields before.)
  std::string number{};
  std::string department{};
  friend bool operator==(const Payee&, const Payee&) = default;
};

// What goes into the envelope of each person of a line.
struct Envelope {
  Payee payee;
  PieceCounts pieces{};  // for one person
  // What the payroll pays one person by transfer instead, where cash is rounded down.
  std::int64_t transferCents = 0;
};

struct PayrollTotals {
  std::int64_t totalCents = 0;  // in cash
  std::uint64_t persons = 0;
  PieceCounts pieces{};  // for every person together
  // By transfer, where cash is rounded down.
  std::int64_t transferCents = 0;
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

// Adds up a persons list line by line, in memory that does not grow with the list. A line is
// not broken down: its persons are counted under its amount's entry of the breakdown's table
// and the largest pieces on top, and each entry is broken down once when the totals are asked
// for.
class PayrollTally {
 public:
  explicit PayrollTally(const ExactBreakdown& breakdown);

  // Adds all persons of the line to the totals; false, and the totals unchanged, when the
  // denominations cannot pay its amount. Raises PayrollOverflow when the totals would overflow.
  bool Add(const Payee& payee);

  // Adds all persons of a line whose pieces, which add up to its amount, were chosen by other
  // rules than the fewest pieces. Raises PayrollOverflow as above.
  void Add(const Payee& payee, const PieceCounts& pieces);

  // Adds the tally of another part of the same list, made with the same breakdown; false, and
  // this tally unchanged, when the sum would overflow.
  bool Merge(const PayrollTally& other);

  PayrollTotals Totals() const;

 private:
  void AddPersons(std::size_t entry, std::uint32_t count);

  const ExactBreakdown& breakdown_;
  std::int64_t totalCents_ = 0;
  std::uint64_t persons_ = 0;
  std::uint64_t largestPieces_ = 0;
  // Persons by table entry; an entry about to overflow is broken down into `flushed_` first.
  std::vector<std::uint32_t> personsByEntry_;
  PieceCounts flushed_{};
};

}  // namespace pavenzo
