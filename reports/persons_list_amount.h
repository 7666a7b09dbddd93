#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pavenzo {

// The cents of an amount of a persons list, which is written in German notation and nothing
// else: digits, "." only between groups of three of them, and "," with one or two decimals
// after digits. No sign, no exponent, no third decimal, up to 9.999.999,99. A list saved with
// English separators ("1,000" for a thousand) would otherwise pay a thousandth of what it says.
// Nothing for any other text; blanks and a euro sign are the caller's to take off.
std::optional<std::int64_t> PersonsListCents(std::string_view amount);

}  // namespace pavenzo
