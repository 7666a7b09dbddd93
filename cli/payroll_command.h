#pragma once

#include "cli/arguments.h"
#include "cli/command_io.h"
#include "core/exact_breakdown.h"
#include "core/payroll.h"
#include "core/sheet.h"
#include "reports/payroll_run.h"

#include <istream>
#include <string>
#include <vector>

namespace pavenzo::cli {

// The payout of a persons list, or of a calculated sheet with the choices made. The output is
// written only when every line could be paid; otherwise a Stop names what went wrong.
int PayPersonsList(const PayrollChoice& choice, Streams streams);
int PayCalculatedSheet(const PayrollChoice& choice, const PayoutSheet& sheet, Streams streams);

// What to order from the bank for the pieces: all of them, or where the till holds pieces
// already only what is missing, in whole bundles and rolls.
std::vector<BankOrderLine> BankOrderOf(const PayrollChoice& choice, const PieceCounts& pieces);

// "Datei liste.csv" or "Die Standardeingabe", as messages name the list.
std::string PersonsListName(const PayrollChoice& choice);
// Pays persons lists by one choice, its breakdown made once for every reading.
class PersonsListPayer {
 public:
  explicit PersonsListPayer(const PayrollChoice& choice);

  // Pays the list in `list`, handing each envelope to `paid` in the list's order, in constant
  // memory; a list that cannot be read or paid stops as above.
  PayrollTotals Pay(std::istream& list, const EnvelopeSink& paid) const;

 private:
  const PayrollChoice& choice_;
  ExactBreakdown breakdown_;
};

// The sheet's payout as one value, for a document: the envelopes and the bank order that the
// choice asks for. A payout that cannot be made stops as above.
PayrollPlan SheetPlan(const PayrollChoice& choice, const PayoutSheet& sheet);

}  // namespace pavenzo::cli
