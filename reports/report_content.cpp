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
      .words = AmountInWords(sheet.SumText(), 3, true),
  };
}

}  // namespace pavenzo
