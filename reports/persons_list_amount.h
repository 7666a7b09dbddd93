#pragma once

#include <cstdint>
#include <string_view>

namespace pavenzo {

// The cents of an amount of a persons list, which is written in German notation and nothing
// else: digits, "." only between groups of three of them, and "," with one or two decimals
// after digits. No sign, no exponent, no third decimal, up to 9.999.999,99. A list saved with
// English separators ("1,000" for a thousand) would otherwise pay a thousandth of what it says.
// NotAnAmount for any other text; blanks and a euro sign are the caller's to take off. (A plain
// number comes back in a register, where an optional would be stored and loaded on every line.)
inline constexpr std::int64_t NotAnAmount = -1;
std::int64_t PersonsListCents(std::string_view amount);

}  // namespace pavenzo
