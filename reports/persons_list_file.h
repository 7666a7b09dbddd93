#pragma once

#include "core/exact_breakdown.h"
#include "core/payout_rules.h"
#include "core/payroll.h"
#include "platform/system_input.h"
#include "reports/payroll_run.h"

#include <istream>
#include <vector>

namespace pavenzo {

// Pays a persons list that was opened as a file, as PayPersonsList does (with `rules`). When only
// the totals are wanted and the file is a large regular one, it is cut at line ends into one part
// for each processor (up to eight), each read and added up on a thread of its own, and the parts'
// totals are added. A part that meets anything it cannot judge alone (a zero amount, a line it
// refuses, a quote left open where a cut fell inside a quoted field) sends the whole list through
// the one pass, whose first bad line decides the message. `list` reads the bytes of `file` from its
// start, for the one pass.
PayrollTotals PayPersonsListFile(std::istream& list, const SystemInput& file,
                                 const ExactBreakdown& breakdown, const PayoutRules& rules,
                                 const EnvelopeSink& paid, UnpayableLines& unpayable);

// The same in at most `parts` parts.
PayrollTotals PayPersonsListFile(std::istream& list, const SystemInput& file,
                                 const ExactBreakdown& breakdown, const PayoutRules& rules,
                                 const EnvelopeSink& paid, UnpayableLines& unpayable,
                                 unsigned parts);

}  // namespace pavenzo
