#pragma once

#include <string>

namespace pavenzo {

// Today on the machine's clock in its time zone, as "31.12.2026".
std::string TodayGermanDate();

}  // namespace pavenzo
