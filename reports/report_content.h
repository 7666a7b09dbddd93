#pragma once

#include "core/payroll.h"
#include "core/result.h"
#include "core/sheet.h"

#include <string>
#include <vector>

namespace pavenzo {

// The printed list's parts in their order, as the clipboard, Word and the printed page show them.
struct ReportContent {
  std::string heading;  // "Stückelungsliste"
  std::vector<ResultLine> lines;
  std::string total;       // "Summe:   1.000,50  €"
  std::string wordsLabel;  // "In Worten: ", with its blank
  std::string words;       // the sum in words, style 3 with a capital
};

ReportContent MakeReportContent(const PayoutSheet& sheet);
// The same parts for a payroll's totals.
ReportContent MakeReportContent(const PayrollTotals& totals);

}  // namespace pavenzo
