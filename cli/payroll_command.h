#pragma once

#include "cli/arguments.h"
#include "cli/report_command.h"
#include "core/payroll.h"
#include "core/sheet.h"

namespace pavenzo::cli {

// The payout of a persons list, or of a calculated sheet with the choices made. The output is
// written only when every line could be paid; otherwise a Stop names what went wrong.
int PayPersonsList(const PayrollChoice& choice, Streams streams);
int PaySheet(const PayrollChoice& choice, const PayoutSheet& sheet, Streams streams);

// The same payouts as one value, for a document. A persons list's plan holds its envelopes and
// the bank order; a sheet's those that the choice asks for. A payout that cannot be made stops
// as above.
PayrollPlan PersonsListPlan(const PayrollChoice& choice, Streams streams);
PayrollPlan SheetPlan(const PayrollChoice& choice, const PayoutSheet& sheet);

}  // namespace pavenzo::cli
