#pragma once

#include "core/denominations.h"
#include "core/payout_rules.h"

class QSettings;

namespace pavenzo {

// The rules the window's envelopes follow, kept between runs beside the chosen denominations.
// Only the largest note and the minimum pieces are the window's; values that make no sense, or
// a minimum for a denomination `set` and the largest note leave out, are left out.
PayoutRules LoadPayoutRules(QSettings& settings, DenominationSet set);
void SavePayoutRules(QSettings& settings, const PayoutRules& rules);

}  // namespace pavenzo
