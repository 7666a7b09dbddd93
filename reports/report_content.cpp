#include "reports/report_content.h"

#include "core/amount_in_words.h"
#include "core/german_number.h"
#include "reports/payroll_lines.h"

#include <utility>

namespace pavenzo {
namespace {

ReportContent Content(std::vector<ResultLine> lines, std::int64_t totalCents,
                      const std::string& sumText) {
  return {
      .heading = "Stückelungsliste",
      .lines = std::move(lines),
      .total = "Summe:   " + FormatMoneyCents(totalCents) + "  €",
      .wordsLabel = "In Worten: ",
      .words = AmountInWords(sumText, 3, true),
  };
}

}  // namespace

ReportContent MakeReportContent(const PayoutSheet& sheet) {
  return Content(sheet.ResultLines(), sheet.GrandTotalCents(), sheet.SumText());
}

ReportContent MakeReportContent(const PayrollTotals& totals) {
  return Content(PiecesLines(totals.pieces), totals.totalCents,
                 FormatMoneyCents(totals.totalCents));
}

}  // namespace pavenzo
