/*
 * Builds the German phrases of a payout as plain strings, the longer ones out of the shorter: an
 * envelope's heading holds the payee's label, the bank order a pieces line and its packing, the
 * clipboard text the whole bank order.
 */
#include "reports/payroll_lines.h"

#include "core/denominations.h"
#include "core/german_number.h"
#include "reports/clipboard_report.h"

namespace pavenzo {
namespace {

// Each control byte becomes one blank, so a line break or tab in a name cannot split a heading.
// The cast keeps UTF-8 bytes, negative where char is signed, from being taken for control
// characters.
std::string OneLine(const std::string& name) {
  std::string line = name;
  for (char& ch : line) {
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  }
  return line;
}

}  // namespace

ResultLine PiecesLine(std::uint64_t pieces, int index) {
  ResultLine line;
  WriteResultLine(line, pieces, index);
  return line;
}

std::vector<ResultLine> PiecesLines(const PieceCounts& pieces) {
  std::vector<ResultLine> lines;
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] != 0) lines.push_back(PiecesLine(pieces[i], i));
  }
  return lines;
}

std::string PiecesSummary(const PieceCounts& pieces) {
  std::string summary;
  for (const ResultLine& line : PiecesLines(pieces)) {
    if (!summary.empty()) summary += ", ";
    // No-break spaces: a line may end between the items, never inside one.
    summary += line.pieces + "\u00A0" + line.value + "\u00A0" + line.unit;
  }
  return summary;
}

std::string EnvelopesHeading(std::uint64_t persons) {
  return "Umschläge: " + std::to_string(persons) + (persons == 1 ? " Person" : " Personen");
}

std::string PayeeLabel(const Payee& payee) {
  std::string label = OneLine(payee.name);
  std::string extras;
  if (!payee.number.empty()) extras = "Pers.-Nr. " + OneLine(payee.number);
  // With only a department the brackets hold just that, as in "Bert (Vertrieb)"; with neither
  // there are none.
  if (!payee.department.empty()) {
    extras += (extras.empty() ? "" : ", ") + OneLine(payee.department);
  }
  if (!extras.empty()) label += " (" + extras + ")";
  return label;
}

std::string EnvelopeHeading(const Payee& payee) {
  std::string heading = "Zeile " + std::to_string(payee.line) + ": ";
  // Rows of a sheet have no name, and their heading goes straight on to the count: "Zeile 3: 2 ×
  // 0,60  €".
  if (!payee.name.empty()) heading += PayeeLabel(payee) + ", ";
  return heading + std::to_string(payee.count) + " × " + FormatMoneyCents(payee.amountCents) +
         "  €";
}

std::string BankOrderHeading() {
  return "Bankbestellung";
}

std::string BankOrderPacking(const BankOrderLine& line) {
  std::string text;
  if (line.units != 0) {
    const bool bundle = line.unit == PackUnit::Bundle;
    // Only the roll needs a singular, as "Bündel" is the same for one and for many.
    text = std::to_string(line.units) +
           (bundle            ? " Bündel"
            : line.units == 1 ? " Rolle"
                              : " Rollen") +
           " à " + std::to_string(line.unitSize);
  }
  if (line.loose != 0) {
    if (!text.empty()) text += ", ";
    text += std::to_string(line.loose) + " einzeln";
  }
  return text;
}

std::string BankOrderText(const std::vector<BankOrderLine>& order) {
  std::string text = BankOrderHeading() + "\n\n";
  for (const BankOrderLine& line : order) {
    // Packed and loose pieces together make the count: 3 bundles of 100 and 12 loose show as 312
    // pieces.
    text += ReportLineText(PiecesLine(line.units * line.unitSize + line.loose, line.index)) + "\t" +
            BankOrderPacking(line) + "\n";
  }
  return text;
}

std::string BankOrderClipboardText(const std::vector<BankOrderLine>& order,
                                   const std::string& totalLine) {
  std::string text;
  // The joined text must hold LF alone, since a CR already before an LF would be doubled.
  for (const char c : BankOrderText(order) + "\n" + totalLine + "\n") {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

}  // namespace pavenzo
