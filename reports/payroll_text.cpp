/*
 * Writes a payout as German text: the totals, then each envelope, then the groups, the bank order
 * and what the till holds afterwards. Head and rest are composed with LF and pass through
 * WriteLines, which puts in the line end asked for; an envelope uses that line end from the start.
 * Each part after the totals begins with its own empty line, so a part left out leaves no gap.
 */
#include "reports/payroll_text.h"

#include "core/german_number.h"
#include "platform/escape_controls.h"
#include "reports/clipboard_report.h"
#include "reports/payroll_lines.h"
#include "reports/report_content.h"

namespace pavenzo {
namespace {

// The text's LF line ends as the caller asked for them.
void WriteLines(std::string_view text, std::string_view lineEnd, std::ostream& out) {
  if (lineEnd == "\n") {
    out << text;
    return;
  }
  // With CR LF, "a\n\nb" goes out as "a", CR LF, an empty piece, CR LF, and after the loop "b". A
  // text ending in LF leaves nothing for that last step.
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    out << text.substr(start, end - start) << lineEnd;
    start = end + 1;
  }
  out << text.substr(start);
}

}  // namespace

// "Summen je Abteilung", then each group: its name, persons and cash, and its pieces.
std::string PayrollTextWriter::GroupsText() const {
  std::string text = "\nSummen je " + GroupLabel() + "\n";
  for (const PayrollGroup& group : Groups()) {
    // Payees without a department share the group with the empty name, shown as "ohne" and the
    // label.
    const std::string name = group.name.empty() ? "ohne " + GroupLabel() : group.name;
    text += "\n" + EscapeControls(name) + ": " + std::to_string(group.persons) +
            (group.persons == 1 ? " Person, " : " Personen, ") +
            FormatMoneyCents(group.totalCents) + "  €\n";
    for (const ResultLine& line : PiecesLines(group.pieces)) text += ReportLineText(line) + "\n";
    if (Transfers()) {
      text += "per Überweisung: " + FormatMoneyCents(group.transferCents) + "  €\n";
    }
  }
  return text;
}

void PayrollTextWriter::FormatEnvelope(const Envelope& envelope, bool, std::string& lines) const {
  // A name may hold control characters, which a terminal would obey: shown escaped, as in
  // messages.
  Payee shown = envelope.payee;
  // Escaping has to come before EnvelopeHeading, which turns control characters into blanks and
  // would leave none to show.
  shown.name = EscapeControls(shown.name);
  shown.number = EscapeControls(shown.number);
  shown.department = EscapeControls(shown.department);
  lines += lineEnd_ + EnvelopeHeading(shown) + lineEnd_;
  for (const ResultLine& line : PiecesLines(envelope.pieces)) {
    lines += ReportLineText(line) + lineEnd_;
  }
  // The heading names the full amount, the pieces only the cash: with a rounding step of 500
  // cents, 1203 cents are 1000 in pieces and 203 here.
  if (Transfers()) {
    lines += "per Überweisung: " + FormatMoneyCents(envelope.transferCents) + "  €" + lineEnd_;
  }
}

void PayrollTextWriter::FormatHead(const PayrollTotals& totals, std::ostream& out) const {
  const ReportContent content = MakeReportContent(totals);
  std::string text = content.heading + "\n\n";
  for (const ResultLine& line : content.lines) text += ReportLineText(line) + "\n";
  text += "\n" + content.total + "\n\n" + content.wordsLabel + "\n" + content.words + "\n";
  if (Transfers()) {
    text += "\nPer Überweisung: " + FormatMoneyCents(totals.transferCents) + "  €\n";
  }
  if (Envelopes()) text += "\n" + EnvelopesHeading(totals.persons) + "\n";
  WriteLines(text, lineEnd_, out);
}

void PayrollTextWriter::FormatRest(const PayrollTotals&,
                                   const std::vector<BankOrderLine>* bankOrder, bool,
                                   std::ostream& out) const {
  if (!GroupLabel().empty()) WriteLines(GroupsText(), lineEnd_, out);
  if (bankOrder) WriteLines("\n" + BankOrderText(*bankOrder), lineEnd_, out);
  if (bankOrder && TillAfter()) {
    std::string text = "\nIn der Kasse nach der Auszahlung\n\n";
    const std::vector<ResultLine> lines = PiecesLines(*TillAfter());
    for (const ResultLine& line : lines) text += ReportLineText(line) + "\n";
    // A till without any pieces left says so, instead of ending at the bare heading.
    if (lines.empty()) text += "nichts\n";
    WriteLines(text, lineEnd_, out);
  }
}

}  // namespace pavenzo
