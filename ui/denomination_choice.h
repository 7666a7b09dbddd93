#pragma once

#include "core/bank_order.h"
#include "core/denominations.h"
#include "core/payout_rules.h"

class QSettings;

namespace pavenzo {

// The denominations the window pays with and the bank's pack sizes, as the user chose them.
// Everything chosen, the standard sizes: the window as it always was.
struct DenominationChoice {
  DenominationSet set = DenominationSet::All();
  PackSizes packSizes = StandardPackSizes();
  // The largest note, the minimum pieces and the persons list's rounding, the window's only
  // rules; none chosen, the window pays as it always did.
  PayoutRules rules;

  bool AllChosen() const { return set == DenominationSet::All(); }
  // Whether the list pays as it always did: every denomination and no rule.
  bool Plain() const { return AllChosen() && !rules.Any(); }
  friend bool operator==(const DenominationChoice&, const DenominationChoice&) = default;
};

// Kept between runs in the program's settings; values that make no sense give the defaults.
DenominationChoice LoadDenominationChoice(QSettings& settings);
void SaveDenominationChoice(QSettings& settings, const DenominationChoice& choice);

}  // namespace pavenzo
