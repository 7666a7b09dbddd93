#pragma once

#include "core/bank_order.h"
#include "core/payroll.h"
#include "reports/payroll_run.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pavenzo::print {

// Who pays, for what, when and through whom; an empty field is left to be written in by hand.
struct RecordHeader {
  std::string payer;
  std::string period;
  std::string date;  // TT.MM.JJJJ
  std::string cashier;
  friend bool operator==(const RecordHeader&, const RecordHeader&) = default;
};

// What the record needs to know before it paints its first person: everything a first reading
// of the list finds. The column widths and the page count follow from it, so the persons can be
// painted as the list is read a second time, without keeping any of them.
struct RecordFacts {
  RecordHeader header;
  PayrollTotals totals;
  std::vector<BankOrderLine> bankOrder;
  // What stays in the till after the payout, where the till's stock was given.
  std::optional<PieceCounts> tillAfter;
  // The denominations left out and the rules the payout was made by, one line each; none where
  // it used every denomination and no rule.
  std::vector<std::string> rules;
  // The widest entries, for the columns.
  std::uint64_t lastLine = 0;
  std::uint32_t largestCount = 0;
  std::int64_t largestCents = 0;

  // Takes an envelope of the first reading into the widest entries.
  void Note(const Envelope& envelope) {
    const Payee& payee = envelope.payee;
    lastLine = std::max(lastLine, payee.line);
    largestCount = std::max(largestCount, payee.count);
    largestCents = std::max(largestCents, payee.amountCents);
  }
};

// Reads the list again from its start and hands every envelope to the sink, in the list's order.
using EnvelopePass = std::function<void(const EnvelopeSink&)>;

}  // namespace pavenzo::print
