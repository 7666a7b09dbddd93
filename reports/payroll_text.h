#pragma once

#include "reports/payroll_writer.h"

namespace pavenzo {

// The payout for reading, in UTF-8 with LF line ends: the list of pieces, the sum and the sum in
// words as the clipboard report has them, then the envelopes and the bank order where asked for.
class PayrollTextWriter : public PayrollWriter {
 public:
  explicit PayrollTextWriter(bool envelopes) : envelopes_(envelopes) {}
  void AddEnvelope(const Envelope& envelope) override;
  std::string Finish(const PayrollTotals& totals,
                     const std::vector<BankOrderLine>* bankOrder) const override;

 private:
  bool envelopes_;
  std::string envelopeLines_;
};

}  // namespace pavenzo
