#include "reports/payroll_writer.h"

#include "reports/payroll_csv.h"
#include "reports/payroll_json.h"
#include "reports/payroll_text.h"

#include <sstream>

namespace pavenzo {

std::string PayrollWriter::Finish(const PayrollTotals& totals,
                                  const std::vector<BankOrderLine>* bankOrder) const {
  std::ostringstream out;
  WriteTo(totals, bankOrder, out);
  return out.str();
}

std::unique_ptr<PayrollWriter> MakePayrollWriter(PayrollFormat format, DenominationSet set,
                                                 bool envelopes, std::string_view textLineEnd) {
  switch (format) {
    case PayrollFormat::Csv:
      return std::make_unique<PayrollCsvWriter>(set, envelopes);
    case PayrollFormat::Json:
      return std::make_unique<PayrollJsonWriter>(envelopes);
    case PayrollFormat::Text:
      break;
  }
  return std::make_unique<PayrollTextWriter>(envelopes, textLineEnd);
}

}  // namespace pavenzo
