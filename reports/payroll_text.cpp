#include "reports/payroll_text.h"

#include "reports/clipboard_report.h"
#include "reports/payroll_lines.h"
#include "reports/report_content.h"

namespace pavenzo {
namespace {

void AppendPieces(std::string& text, const PieceCounts& pieces) {
  for (const ResultLine& line : PiecesLines(pieces)) text += ReportLineText(line) + "\n";
}

}  // namespace

void PayrollTextWriter::AddEnvelope(const Envelope& envelope) {
  if (!envelopes_) return;
  envelopeLines_ += "\n" + EnvelopeHeading(envelope.payee) + "\n";
  AppendPieces(envelopeLines_, envelope.pieces);
}

std::string PayrollTextWriter::Finish(const PayrollTotals& totals,
                                      const std::vector<BankOrderLine>* bankOrder) const {
  const ReportContent content = MakeReportContent(totals);
  std::string text = content.heading + "\n\n";
  for (const ResultLine& line : content.lines) text += ReportLineText(line) + "\n";
  text += "\n" + content.total + "\n\n" + content.wordsLabel + "\n" + content.words + "\n";
  if (envelopes_) text += "\n" + EnvelopesHeading(totals.persons) + "\n" + envelopeLines_;
  if (bankOrder) text += "\n" + BankOrderText(*bankOrder);
  return text;
}

}  // namespace pavenzo
