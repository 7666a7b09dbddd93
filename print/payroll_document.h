#pragma once

#include "core/payroll.h"
#include "print/document.h"

namespace pavenzo::print {

// A payout as it is handed out: for each envelope of the plan its heading, the pieces for one
// person and a line to sign per person ("Betrag erhalten:", the date, the signature), each entry
// on one page; then the totals as the report shows them; and the bank order, where the plan has
// one, on a page of its own. Without envelopes the document begins with the totals.
Document PayrollDocument(const PayrollPlan& plan);

}  // namespace pavenzo::print
