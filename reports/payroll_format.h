#pragma once

#include "core/denominations.h"
#include "reports/payroll_writer.h"

#include <memory>
#include <string_view>

namespace pavenzo {

enum class PayrollFormat { Text, Csv, Json };

// `set` names the denominations that may appear (the CSV has a column for each); with
// `envelopes` false the output has no envelope part. Text ends its lines with `textLineEnd`.
std::unique_ptr<PayrollWriter> MakePayrollWriter(PayrollFormat format, DenominationSet set,
                                                 bool envelopes,
                                                 std::string_view textLineEnd = "\n");

}  // namespace pavenzo
