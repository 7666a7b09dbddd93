/*
 * Builds the message for a missing sheet. Every name goes through EscapeControls, and names "A"
 * and "B" add " (vorhanden: „A“, „B“)"; without names that part is dropped.
 */
#include "reports/workbook_sheet_names.h"

#include "platform/escape_controls.h"

namespace pavenzo {

std::string MissingSheetMessage(const std::string& sheet, const std::vector<std::string>& names) {
  std::string message = "Die Arbeitsmappe hat kein Tabellenblatt „" + EscapeControls(sheet) + "“";
  if (names.empty()) return message;
  message += " (vorhanden: ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) message += ", ";
    message += "„" + EscapeControls(names[i]) + "“";
  }
  return message + ")";
}

}  // namespace pavenzo
