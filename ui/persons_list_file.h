#pragma once

#include "print/record.h"
#include "ui/denomination_choice.h"

#include <string>

namespace pavenzo {

// A persons list file as the payout record reads it, with the chosen denominations and pack
// sizes: once for the record's facts (the head left empty), and again for its rows as they are
// painted. Each raises PlatformError with the German message the command gives: a line that
// cannot be used, a file that cannot be opened or read, amounts the denominations cannot pay
// (naming the lines), a list without anything to pay, or one that changed between the readings.
print::RecordFacts ReadRecordFacts(const std::string& path, const DenominationChoice& choice);
print::EnvelopePass RecordPass(const std::string& path, const DenominationChoice& choice);

}  // namespace pavenzo
