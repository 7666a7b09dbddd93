#include "print/report_document.h"

#include "reports/report_content.h"

namespace pavenzo::print {

Document ReportDocument(const PayoutSheet& sheet) {
  const ReportContent content = MakeReportContent(sheet);
  Table table;
  table.alignments = {Align::Right, Align::Right, Align::Left};
  for (const ResultLine& line : content.lines) {
    table.rows.push_back({line.pieces, line.value, line.unit});
  }
  // The blank paragraphs stand where the Word report types its empty ones.
  return {
      .title = content.heading,
      .blocks = {Paragraph{.text = content.heading, .underline = true}, Paragraph{},
                 std::move(table), Paragraph{}, Paragraph{.text = content.total}, Paragraph{},
                 Paragraph{.text = content.wordsLabel}, Paragraph{.text = content.words}},
  };
}

}  // namespace pavenzo::print
