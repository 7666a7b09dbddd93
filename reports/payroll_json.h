#pragma once

#include "platform/spool.h"
#include "reports/payroll_writer.h"

#include <string>

namespace pavenzo {

// The payout for programs, every sum of money in whole cents:
// {"total_cents", "persons", "pieces", "envelopes" (only when asked for), "bank_order" (only
// when given)}; "pieces" lists the denominations with a count above 0, largest first.
class PayrollJsonWriter : public PayrollWriter {
 public:
  explicit PayrollJsonWriter(bool envelopes) : envelopes_(envelopes) {}
  void AddEnvelope(const Envelope& envelope) override;
  void WriteTo(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
               std::ostream& out) const override;

 private:
  bool envelopes_;
  std::string item_;
  Spool envelopeItems_;
};

}  // namespace pavenzo
