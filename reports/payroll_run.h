#pragma once

#include "core/bank_order.h"
#include "core/exact_breakdown.h"
#include "core/payout_rules.h"
#include "core/payroll.h"
#include "core/sheet.h"
#include "reports/persons_list.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace pavenzo {

// The lines whose amount the chosen denominations cannot pay: how many, and the first of them.
struct UnpayableLines {
  static constexpr std::size_t Listed = 10;
  std::uint64_t count = 0;
  std::vector<Payee> first;
};

// "Zeile 3 (Bert): 0,61 € lässt sich mit den gewählten Stückelungen nicht genau zahlen", one
// line for each listed, then how many more; the lines parted by `lineEnd`.
std::string UnpayableMessage(const UnpayableLines& unpayable, const std::string& lineEnd);

using EnvelopeSink = std::function<void(const Envelope&)>;

// Pays every line of a persons list in one pass; `paid` sees each envelope in the order of the
// list. Raises PersonsListError and PersonsListUnreadable as the reader does, PayrollOverflow
// when the totals outgrow the arithmetic.
PayrollTotals PayPersonsList(std::istream& list, const ExactBreakdown& breakdown,
                             const EnvelopeSink& paid, UnpayableLines& unpayable);
// The same by the rules that shape an envelope: at least so many pieces of some denominations
// where its amount allows, and cash rounded down to a step with the rest paid by transfer. The
// largest note is the breakdown's set already; the other rules play no part here.
PayrollTotals PayPersonsList(std::istream& list, const ExactBreakdown& breakdown,
                             const PayoutRules& rules, const EnvelopeSink& paid,
                             UnpayableLines& unpayable);
// The same with a reader already made, which may read one part of a list.
PayrollTotals PayPersonsList(PersonsListReader& reader, const ExactBreakdown& breakdown,
                             const PayoutRules& rules, const EnvelopeSink& paid,
                             UnpayableLines& unpayable);

// Pays the rows of a calculated sheet, each row one line of persons (named by its number).
PayrollTotals PaySheet(const PayoutSheet& sheet, const ExactBreakdown& breakdown,
                       const EnvelopeSink& paid, UnpayableLines& unpayable);
PayrollTotals PaySheet(const PayoutSheet& sheet, const ExactBreakdown& breakdown,
                       const PayoutRules& rules, const EnvelopeSink& paid,
                       UnpayableLines& unpayable);

// A persons list as one value, for a document: every envelope kept, the bank order made.
PayrollPlan ReadPayrollPlan(std::istream& list, const ExactBreakdown& breakdown,
                            const PackSizes& sizes, UnpayableLines& unpayable);

}  // namespace pavenzo
