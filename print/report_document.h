#pragma once

#include "core/sheet.h"
#include "print/document.h"
#include "reports/report_content.h"

#include <vector>

namespace pavenzo::print {

// The result as the Word report lays it out: the heading underlined, the table of the result
// lines with the pieces and the denomination right-aligned, the sum line, "In Worten:" and the
// words.
Document ReportDocument(const PayoutSheet& sheet);

// Those parts of a report, added to a document's blocks.
void AddReport(std::vector<Block>& blocks, const ReportContent& content);

}  // namespace pavenzo::print
