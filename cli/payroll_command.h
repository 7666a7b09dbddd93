#pragma once

#include "cli/arguments.h"
#include "cli/report_command.h"
#include "core/sheet.h"

namespace pavenzo::cli {

// The payout of a persons list, or of a calculated sheet with the choices made. The output is
// written only when every line could be paid; otherwise a Stop names what went wrong.
int PayPersonsList(const PayrollChoice& choice, Streams streams);
int PaySheet(const PayrollChoice& choice, const PayoutSheet& sheet, Streams streams);

}  // namespace pavenzo::cli
