#pragma once

#include "reports/payroll_writer.h"

#include <string>

namespace pavenzo {

// The payout for a spreadsheet: UTF-8 with BOM, ";" between fields, CR LF, German notation. One
// table with a column per chosen denomination: a row per envelope (pieces for one person), then
// the row "Summe" with the pieces for all; the bank order follows as a second table.
class PayrollCsvWriter : public PayrollWriter {
 public:
  PayrollCsvWriter(DenominationSet set, bool envelopes, bool transfers = false)
      : PayrollWriter(envelopes, transfers), set_(set) {}

 protected:
  void FormatEnvelope(const Envelope& envelope, bool first, std::string& row) const override;
  void FormatHead(const PayrollTotals& totals, std::ostream& out) const override;
  void FormatRest(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                  bool anyEnvelope, std::ostream& out) const override;

 private:
  std::string GroupRows() const;

  DenominationSet set_;
};

}  // namespace pavenzo
