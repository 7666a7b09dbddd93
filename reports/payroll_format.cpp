/*
 * Picks the writer for a format and hands it to the caller as its owner; what a writer does not
 * take, as the line end for CSV and JSON, is dropped here.
 */
#include "reports/payroll_format.h"

#include "reports/payroll_csv.h"
#include "reports/payroll_json.h"
#include "reports/payroll_text.h"
#if PAVENZO_WORKBOOKS
#include "reports/payroll_xlsx.h"
#endif

namespace pavenzo {

std::unique_ptr<PayrollWriter> MakePayrollWriter(PayrollFormat format, DenominationSet set,
                                                 bool envelopes, std::string_view textLineEnd,
                                                 bool transfers) {
  switch (format) {
    case PayrollFormat::Csv:
      return std::make_unique<PayrollCsvWriter>(set, envelopes, transfers);
    case PayrollFormat::Json:
      return std::make_unique<PayrollJsonWriter>(envelopes, transfers);
    case PayrollFormat::Xlsx:
#if PAVENZO_WORKBOOKS
      return std::make_unique<PayrollXlsxWriter>(set, envelopes);
#else
      // The command line offers no workbook where none can be written.
      break;
#endif
    case PayrollFormat::Text:
      break;
  }
  // Text is also the fallback: Xlsx in a build without workbooks, or a value outside the enum,
  // leaves the switch and ends here, so a writer comes back in every case.
  return std::make_unique<PayrollTextWriter>(envelopes, textLineEnd, transfers);
}

}  // namespace pavenzo
