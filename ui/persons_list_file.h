#pragma once

#include "core/exact_breakdown.h"
#include "core/payroll.h"
#include "ui/denomination_choice.h"

#include <string>

namespace pavenzo {

// Reads a persons list file into a payout with the chosen denominations and pack sizes. Raises
// PlatformError with the German message the command gives: a line that cannot be used, a file
// that cannot be opened or read, amounts the denominations cannot pay (naming the lines), or a
// list without anything to pay.
PayrollPlan ReadPersonsListFile(const std::string& path, const DenominationChoice& choice);

}  // namespace pavenzo
