#pragma once

#include "reports/workbook_cells.h"
#include "reports/workbook_zip.h"

#include <memory>
#include <string>

namespace pavenzo {

// Whether the archive holds an OpenDocument spreadsheet (.ods).
bool IsOdsWorkbook(const WorkbookArchive& archive);

// The rows of one table of an OpenDocument spreadsheet: the table named `sheet`, or with an
// empty name the first. The document is read as a stream; repeated rows and cells are handed
// on as such. Raises WorkbookUnreadable for a damaged or encrypted document and
// PersonsListError for a table it does not hold.
std::unique_ptr<SheetReader> ReadOdsSheet(const WorkbookArchive& archive, const std::string& sheet);

}  // namespace pavenzo
