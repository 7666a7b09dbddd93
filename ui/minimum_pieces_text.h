#pragma once

#include "core/denominations.h"
#include "core/payout_rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace pavenzo {

// The minimum pieces as one line of text, as the command line writes each of them: "5=1 1=2",
// "0,50=2", largest first.
std::string MinimumPiecesText(const std::vector<MinimumPieces>& minimum);

struct MinimumPiecesReading {
  // Largest first.
  std::vector<MinimumPieces> minimum;
  // Why the text cannot be used, in German; empty when it can.
  std::string problem;
};

// Reads such a line: items WERT=STÜCK (1 to 99 pieces) apart by spaces or ";", each
// denomination once and one that `paying` holds. An empty line is no minimum.
MinimumPiecesReading ReadMinimumPieces(std::string_view text, DenominationSet paying);

}  // namespace pavenzo
