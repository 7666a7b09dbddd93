#pragma once

#include "core/payroll.h"
#include "print/document.h"

namespace pavenzo::print {

// A persons list's payout as it is handed out: for each line of the list its heading, the pieces
// for one person and a line to sign per person ("Betrag erhalten:", the date, the signature),
// each entry on one page; then the totals as the report shows them, and the bank order on a
// page of its own.
Document PersonsDocument(const PayrollPlan& plan);

}  // namespace pavenzo::print
