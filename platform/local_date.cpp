/*
 * Formats the current local time as day, month and four-digit year, which fits the 16-byte buffer
 * with its terminator.
 */
#include "platform/local_date.h"

#include <ctime>

namespace pavenzo {

std::string TodayGermanDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

}  // namespace pavenzo
