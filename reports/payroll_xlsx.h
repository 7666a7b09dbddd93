#pragma once

#include "reports/payroll_writer.h"

#include <cstdint>
#include <memory>

namespace pavenzo {

class XlsxBook;

// The payout as an Office Open XML workbook, built with libxlsxwriter in its constant-memory
// mode: the sheet "Umschläge" with the columns of the CSV output (line, name, amount, count, a
// column per chosen denomination, then the list's staff number and department where it has
// them), amounts as numbers in euros, a frozen bold header with an
// auto-filter, and the row "Summe" whose formulas add up each column weighed by the count (the
// pieces of a row are those for one person), their results stored beside them; with subtotals
// per department the sheet "Abteilungen", with a bank order the sheet "Bankbestellung". Each
// envelope becomes a row of the workbook as it comes and waits in libxlsxwriter's temporary file,
// not in memory and not in the spool; the finished workbook's bytes are the output. Raises
// HeldOutputLost where the workbook cannot be written, and PayrollOverflow for more envelopes than
// a sheet has rows.
class PayrollXlsxWriter : public PayrollWriter {
 public:
  PayrollXlsxWriter(DenominationSet set, bool envelopes);
  ~PayrollXlsxWriter() override;

  // Rows 2 to this hold envelopes; one more row for "Summe" and the sheet is full.
  static constexpr std::uint32_t MaxEnvelopes = 1'048'574;

 protected:
  void FormatEnvelope(const Envelope& envelope, bool first, std::string& bytes) const override;
  void FormatHead(const PayrollTotals& totals, std::ostream& out) const override;
  void FormatRest(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                  bool anyEnvelope, std::ostream& out) const override;

 private:
  // The workbook is built as the output is "formatted"; it is state the const steps change.
  std::unique_ptr<XlsxBook> book_;
};

}  // namespace pavenzo
