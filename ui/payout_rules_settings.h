#pragma once

#include "core/denominations.h"
#include "core/payout_rules.h"

class QSettings;

namespace pavenzo {

// The rules the window's envelopes follow, kept between runs beside the chosen denominations.
// Only the largest note, the minimum pieces and the rounding are the window's; values that make
// no sense, or a minimum for a denomination `set` and the largest note leave out, are left out.
// The steps a persons list's cash may be rounded down to, in cents, as the command offers them.
inline constexpr std::int64_t RoundSteps[] = {5, 10, 50, 100};

PayoutRules LoadPayoutRules(QSettings& settings, DenominationSet set);
void SavePayoutRules(QSettings& settings, const PayoutRules& rules);

}  // namespace pavenzo
