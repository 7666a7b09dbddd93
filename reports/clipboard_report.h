#pragma once

#include "core/sheet.h"
#include "platform/clipboard.h"

#include <string>
#include <vector>

namespace pavenzo {

// A result line as the report writes it: "116x", two tabs, "500", a tab, "EURO".
std::string ReportLineText(const ResultLine& line);
// The report's lines in UTF-8, without line ends.
std::vector<std::string> ReportLines(const PayoutSheet& sheet);
// The report as the clipboard gets it: Windows-1252, CR LF after every line.
std::string ReportBytes(const PayoutSheet& sheet);

void CopyListToClipboard(const PayoutSheet& sheet, Clipboard& clipboard);

}  // namespace pavenzo
