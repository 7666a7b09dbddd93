#include "reports/payroll_text.h"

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
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    out << text.substr(start, end - start) << lineEnd;
    start = end + 1;
  }
  out << text.substr(start);
}

}  // namespace

void PayrollTextWriter::AddEnvelope(const Envelope& envelope) {
  if (!envelopes_) return;
  // A name may hold control characters, which a terminal would obey: shown escaped, as in
  // messages.
  Payee shown = envelope.payee;
  shown.name = EscapeControls(shown.name);
  envelope_ = lineEnd_ + EnvelopeHeading(shown) + lineEnd_;
  for (const ResultLine& line : PiecesLines(envelope.pieces)) {
    envelope_ += ReportLineText(line) + lineEnd_;
  }
  envelopeLines_.Append(envelope_);
}

void PayrollTextWriter::WriteTo(const PayrollTotals& totals,
                                const std::vector<BankOrderLine>* bankOrder,
                                std::ostream& out) const {
  const ReportContent content = MakeReportContent(totals);
  std::string text = content.heading + "\n\n";
  for (const ResultLine& line : content.lines) text += ReportLineText(line) + "\n";
  text += "\n" + content.total + "\n\n" + content.wordsLabel + "\n" + content.words + "\n";
  if (envelopes_) {
    text += "\n" + EnvelopesHeading(totals.persons) + "\n";
    WriteLines(text, lineEnd_, out);
    if (!envelopeLines_.CopyTo(out)) out.setstate(std::ios::badbit);
    text.clear();
  }
  if (bankOrder) text += "\n" + BankOrderText(*bankOrder);
  WriteLines(text, lineEnd_, out);
}

}  // namespace pavenzo
