#pragma once

#include "core/bank_order.h"
#include "core/denominations.h"

class QSettings;

namespace pavenzo {

// The denominations the window pays with and the bank's pack sizes, as the user chose them.
// Everything chosen, the standard sizes: the window as it always was.
struct DenominationChoice {
  DenominationSet set = DenominationSet::All();
  PackSizes packSizes = StandardPackSizes();

  bool AllChosen() const { return set == DenominationSet::All(); }
  friend bool operator==(const DenominationChoice&, const DenominationChoice&) = default;
};

// Kept between runs in the program's settings; values that make no sense give the defaults.
DenominationChoice LoadDenominationChoice(QSettings& settings);
void SaveDenominationChoice(QSettings& settings, const DenominationChoice& choice);

}  // namespace pavenzo
