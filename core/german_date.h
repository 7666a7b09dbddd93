#pragma once

#include <string_view>

namespace pavenzo {

// "TT.MM.JJJJ" naming a day the calendar has: "29.02.2028" is one, "29.02.2027" and
// "1.3.2027" are not.
bool IsGermanDate(std::string_view text);

}  // namespace pavenzo
