#pragma once

#include "ui/denomination_choice.h"

#include <string>

namespace pavenzo {

// The hint on the maker label's line: the denominations left out ("ohne 500 €") and the rules
// the envelopes follow ("größter Schein 100 €", "mindestens 1 × 5 €", "Personenliste bar auf
// 0,50 € abgerundet"), apart by "; "; empty
// when every denomination pays and no rule applies.
std::string DenominationHintText(const DenominationChoice& choice);

}  // namespace pavenzo
