#include "reports/clipboard_report.h"

#include "core/amount_in_words.h"
#include "core/german_number.h"
#include "platform/cp1252.h"

namespace pavenzo {

std::string TotalLine(const PayoutSheet& sheet) {
  return "Summe:   " + FormatMoneyCents(sheet.GrandTotalCents()) + "  €";
}

std::string SumInWords(const PayoutSheet& sheet) {
  if (!sheet.HasResult()) return "";
  return AmountInWords(sheet.GrandTotalCents(), 3, true);
}

std::vector<std::string> ReportLines(const PayoutSheet& sheet) {
  std::vector<std::string> lines = {"Stückelungsliste", ""};
  for (const ResultLine& line : sheet.ResultLines()) {
    lines.push_back(line.pieces + "\t\t" + line.value + "\t" + line.unit);
  }
  lines.push_back("");
  lines.push_back(TotalLine(sheet));
  lines.push_back("");
  lines.push_back("In Worten: ");
  lines.push_back(SumInWords(sheet));
  return lines;
}

std::string ReportBytes(const PayoutSheet& sheet) {
  std::string bytes;
  for (const std::string& line : ReportLines(sheet)) {
    bytes += Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

void CopyListToClipboard(const PayoutSheet& sheet, Clipboard& clipboard) {
  clipboard.SetReport(ReportBytes(sheet));
}

}  // namespace pavenzo
