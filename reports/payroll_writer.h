#pragma once

#include "core/bank_order.h"
#include "core/payroll.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pavenzo {

enum class PayrollFormat { Text, Csv, Json };

// Writes a payout: as text for reading, as CSV for a spreadsheet, as JSON for programs. The
// envelopes are formatted as they come and wait in a spool until the totals before them are
// known, so memory does not grow with the list.
class PayrollWriter {
 public:
  virtual ~PayrollWriter() = default;
  virtual void AddEnvelope(const Envelope& envelope) = 0;
  // The whole output: the totals, the envelopes added so far, and the bank order where given.
  virtual void WriteTo(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                       std::ostream& out) const = 0;
  // The same as one text.
  std::string Finish(const PayrollTotals& totals,
                     const std::vector<BankOrderLine>* bankOrder) const;
};

// `set` names the denominations that may appear (the CSV has a column for each); with
// `envelopes` false the output has no envelope part. Text ends its lines with `textLineEnd`.
std::unique_ptr<PayrollWriter> MakePayrollWriter(PayrollFormat format, DenominationSet set,
                                                 bool envelopes,
                                                 std::string_view textLineEnd = "\n");

}  // namespace pavenzo
