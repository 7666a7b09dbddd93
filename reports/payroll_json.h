#pragma once

#include "reports/payroll_writer.h"

#include <string>

namespace pavenzo {

// The payout for programs, every sum of money in whole cents:
// {"total_cents", "persons", "pieces", "envelopes" (only when asked for), "bank_order" (only
// when given), "groups" (only when given)}; "pieces" lists the denominations with a count above 0,
// largest first.
class PayrollJsonWriter : public PayrollWriter {
 public:
  explicit PayrollJsonWriter(bool envelopes, bool transfers = false)
      : PayrollWriter(envelopes, transfers) {}

 protected:
  void FormatEnvelope(const Envelope& envelope, bool first, std::string& item) const override;
  void FormatHead(const PayrollTotals& totals, std::ostream& out) const override;
  void FormatRest(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                  bool anyEnvelope, std::ostream& out) const override;

 private:
  std::string GroupsJson() const;
};

}  // namespace pavenzo
