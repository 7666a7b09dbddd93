#pragma once

#include "reports/workbook_cells.h"
#include "reports/workbook_zip.h"

#include <memory>
#include <string>

namespace pavenzo {

// Whether the archive holds an Office Open XML workbook (.xlsx, .xlsm).
bool IsXlsxWorkbook(const WorkbookArchive& archive);

// The rows of one sheet of an Office Open XML workbook: the sheet named `sheet`, or with an
// empty name the first that is not hidden. The shared strings are read first and kept (they
// are the names); the sheet itself is read as a stream. Raises WorkbookUnreadable for a damaged
// workbook and PersonsListError for a sheet it does not hold.
std::unique_ptr<SheetReader> ReadXlsxSheet(const WorkbookArchive& archive,
                                           const std::string& sheet);

}  // namespace pavenzo
