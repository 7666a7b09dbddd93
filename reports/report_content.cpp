#include "reports/report_content.h"

#include "core/amount_in_words.h"
#include "core/german_number.h"
#include "reports/payroll_lines.h"

#include <utility>

namespace pavenzo {
namespace {

ReportContent Content(std::vector<ResultLine> lines, std::int64_t totalCents, bool spoken) {
  return {
      .heading = "Stückelungsliste",
      .lines = std::move(lines),
      .total = "Summe:   " + FormatMoneyCents(totalCents) + "  €",
      .wordsLabel = "In Worten: ",
      // The sum's own cents, not its text read again; a sheet without result has no words.
      .words = spoken ? AmountInWords(totalCents, 3, true) : "",
  };
}

}  // namespace

ReportContent MakeReportContent(const PayoutSheet& sheet) {
  return Content(sheet.ResultLines(), sheet.GrandTotalCents(), sheet.HasResult());
}

ReportContent MakeReportContent(const PayrollTotals& totals) {
  return Content(PiecesLines(totals.pieces), totals.totalCents, true);
}

}  // namespace pavenzo
