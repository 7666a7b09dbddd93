/*
 * Turns a payroll plan into one flat list of blocks: the envelopes with their lines to sign, the
 * report, then the bank order. Each part appends to the same vector, so the order of the calls is
 * the order on paper. The wording comes from the report helpers; only the receipt line is put
 * together here.
 */
#include "print/payroll_document.h"

#include "print/report_document.h"
#include "reports/payroll_lines.h"
#include "reports/report_content.h"

#include <utility>

namespace pavenzo::print {
namespace {

// Room to write the date and to sign, in millimetres; the signature takes the rest of the line.
constexpr double DateRuleMm = 35;
constexpr double SignatureRuleMm = 160;

void AddEnvelope(std::vector<Block>& blocks, const Envelope& envelope) {
  const FormLine receipt{
      {{"Betrag erhalten:", 0}, {"Datum:", DateRuleMm}, {"Unterschrift:", SignatureRuleMm}}};
  // The number must match the blocks pushed below: heading, pieces and one receipt per person, so
  // 5 for a payee of 3 persons. A block added to the entry has to be counted here too.
  blocks.emplace_back(KeepTogether{2 + static_cast<std::size_t>(envelope.payee.count)});
  blocks.emplace_back(Paragraph{EnvelopeHeading(envelope.payee), false, true});
  blocks.emplace_back(Paragraph{PiecesSummary(envelope.pieces), false, false});
  for (std::uint32_t person = 0; person < envelope.payee.count; ++person) {
    blocks.emplace_back(receipt);
  }
}

void AddBankOrder(std::vector<Block>& blocks, const std::vector<BankOrderLine>& order) {
  Table table;
  table.alignments = {Align::Right, Align::Right, Align::Left, Align::Left};
  for (const BankOrderLine& line : order) {
    // Back from packed units to single pieces: 2 units of 50 and 7 loose make 107.
    const ResultLine pieces = PiecesLine(line.units * line.unitSize + line.loose, line.index);
    table.rows.push_back({pieces.pieces, pieces.value, pieces.unit, BankOrderPacking(line)});
  }
  blocks.emplace_back(PageBreak{});
  blocks.emplace_back(Paragraph{BankOrderHeading(), true, false});
  blocks.emplace_back(Paragraph{});
  blocks.emplace_back(std::move(table));
}

}  // namespace

Document PayrollDocument(const PayrollPlan& plan) {
  const ReportContent report = MakeReportContent(plan.totals);
  Document document{report.heading, {}};
  if (!plan.envelopes.empty()) {
    // With envelopes their heading replaces the report's as the document's title.
    document.title = EnvelopesHeading(plan.totals.persons);
    document.blocks.emplace_back(Paragraph{document.title, true, false});
    document.blocks.emplace_back(Paragraph{});
    for (const Envelope& envelope : plan.envelopes) AddEnvelope(document.blocks, envelope);
    document.blocks.emplace_back(Paragraph{});
  }
  AddReport(document.blocks, report);
  if (!plan.bankOrder.empty()) AddBankOrder(document.blocks, plan.bankOrder);
  return document;
}

}  // namespace pavenzo::print
