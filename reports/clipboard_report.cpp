/*
 * Writes a payout sheet as text and hands it to the clipboard: ReportLines orders the lines,
 * ReportBytes encodes them, and CopyListToClipboard passes the bytes on.
 */
#include "reports/clipboard_report.h"

#include "platform/cp1252.h"
#include "reports/report_content.h"

namespace pavenzo {

std::string ReportLineText(const ResultLine& line) {
  return line.pieces + "\t\t" + line.value + "\t" + line.unit;
}

std::vector<std::string> ReportLines(const PayoutSheet& sheet) {
  const ReportContent content = MakeReportContent(sheet);
  // The empty strings become blank lines, since ReportBytes ends every entry with CR LF.
  std::vector<std::string> lines = {content.heading, ""};
  for (const ResultLine& line : content.lines) {
    lines.push_back(ReportLineText(line));
  }
  lines.push_back("");
  lines.push_back(content.total);
  lines.push_back("");
  lines.push_back(content.wordsLabel);
  lines.push_back(content.words);
  return lines;
}

std::string ReportBytes(const PayoutSheet& sheet) {
  std::string bytes;
  for (const std::string& line : ReportLines(sheet)) {
    // The line end is added after the conversion, as it is the same bytes in both encodings.
    bytes += Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

void CopyListToClipboard(const PayoutSheet& sheet, Clipboard& clipboard) {
  clipboard.SetReport(ReportBytes(sheet));
}

}  // namespace pavenzo
