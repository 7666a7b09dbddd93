#pragma once

#include "reports/payroll_writer.h"

#include <string>

namespace pavenzo {

// The payout for reading, in UTF-8: the list of pieces, the sum and the sum in
// words as the clipboard report has them, then the envelopes and the bank order where asked for.
class PayrollTextWriter : public PayrollWriter {
 public:
  PayrollTextWriter(bool envelopes, std::string_view lineEnd, bool transfers = false)
      : PayrollWriter(envelopes, transfers), lineEnd_(lineEnd) {}

 protected:
  // Written with the caller's line ends already.
  void FormatEnvelope(const Envelope& envelope, bool first, std::string& lines) const override;
  void FormatHead(const PayrollTotals& totals, std::ostream& out) const override;
  void FormatRest(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                  bool anyEnvelope, std::ostream& out) const override;

 private:
  std::string GroupsText() const;

  std::string lineEnd_;
};

}  // namespace pavenzo
