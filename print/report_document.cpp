/*
 * Builds a printable document from a payout sheet by way of ReportContent, which holds the texts
 * already formatted.
 */
#include "print/report_document.h"

#include <utility>

namespace pavenzo::print {

// Only appends, so blocks that are already there stay in front and several reports can follow each
// other in one document.
void AddReport(std::vector<Block>& blocks, const ReportContent& content) {
  Table table;
  table.alignments = {Align::Right, Align::Right, Align::Left};
  for (const ResultLine& line : content.lines) {
    table.rows.push_back({line.pieces, line.value, line.unit});
  }
  // The blank paragraphs stand where the Word report types its empty ones.
  blocks.emplace_back(Paragraph{content.heading, true, false});
  blocks.emplace_back(Paragraph{});
  // The rows are moved out here, so table must be complete by now and not be used afterwards.
  blocks.emplace_back(std::move(table));
  blocks.emplace_back(Paragraph{});
  blocks.emplace_back(Paragraph{content.total, false, false});
  blocks.emplace_back(Paragraph{});
  blocks.emplace_back(Paragraph{content.wordsLabel, false, false});
  blocks.emplace_back(Paragraph{content.words, false, false});
}

Document ReportDocument(const PayoutSheet& sheet) {
  const ReportContent content = MakeReportContent(sheet);
  Document document{content.heading, {}};
  AddReport(document.blocks, content);
  return document;
}

}  // namespace pavenzo::print
