#pragma once

#include "core/denominations.h"
#include "reports/payroll_writer.h"

#include <memory>
#include <string_view>

namespace pavenzo {

// Text for reading, CSV for a spreadsheet, JSON for programs, and an .xlsx workbook where the
// workbook libraries are built in (PAVENZO_WORKBOOKS).
enum class PayrollFormat { Text, Csv, Json, Xlsx };

// `set` names the denominations that may appear (the CSV has a column for each); with
// `envelopes` false the output has no envelope part. Text ends its lines with `textLineEnd`.
// With `transfers` each envelope and the totals also say what goes by transfer.
std::unique_ptr<PayrollWriter> MakePayrollWriter(PayrollFormat format, DenominationSet set,
                                                 bool envelopes,
                                                 std::string_view textLineEnd = "\n",
                                                 bool transfers = false);

}  // namespace pavenzo
