#pragma once

#include "platform/spool.h"
#include "reports/payroll_writer.h"

#include <string>

namespace pavenzo {

// The payout for reading, in UTF-8: the list of pieces, the sum and the sum in
// words as the clipboard report has them, then the envelopes and the bank order where asked for.
class PayrollTextWriter : public PayrollWriter {
 public:
  PayrollTextWriter(bool envelopes, std::string_view lineEnd)
      : envelopes_(envelopes), lineEnd_(lineEnd) {}
  void AddEnvelope(const Envelope& envelope) override;
  void WriteTo(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
               std::ostream& out) const override;

 private:
  bool envelopes_;
  std::string lineEnd_;
  std::string envelope_;
  // Written with the caller's line ends already.
  Spool envelopeLines_;
};

}  // namespace pavenzo
