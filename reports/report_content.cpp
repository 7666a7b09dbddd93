#include "reports/report_content.h"

#include "core/amount_in_words.h"
#include "core/german_number.h"

namespace pavenzo {

ReportContent MakeReportContent(const PayoutSheet& sheet) {
  return {
      .heading = "Stückelungsliste",
      .lines = sheet.ResultLines(),
      .total = "Summe:   " + FormatMoneyCents(sheet.GrandTotalCents()) + "  €",
      .wordsLabel = "In Worten: ",
      // The sum's own cents, not its text read again; no result has no words.
      .words = sheet.HasResult() ? AmountInWords(sheet.GrandTotalCents(), 3, true) : "",
  };
}

}  // namespace pavenzo
