#pragma once

#include "platform/spool.h"
#include "reports/payroll_writer.h"

#include <string>

namespace pavenzo {

// The payout for a spreadsheet: UTF-8 with BOM, ";" between fields, CR LF, German notation. One
// table with a column per chosen denomination: a row per envelope (pieces for one person), then
// the row "Summe" with the pieces for all; the bank order follows as a second table.
class PayrollCsvWriter : public PayrollWriter {
 public:
  PayrollCsvWriter(DenominationSet set, bool envelopes) : set_(set), envelopes_(envelopes) {}
  void AddEnvelope(const Envelope& envelope) override;
  void WriteTo(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
               std::ostream& out) const override;

 private:
  DenominationSet set_;
  bool envelopes_;
  std::string row_;
  Spool rows_;
};

}  // namespace pavenzo
