#include "reports/persons_list_amount.h"

namespace pavenzo {
namespace {

constexpr std::int64_t MaxEuros = 9'999'999;

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

std::int64_t PersonsListCents(std::string_view amount) {
  const char* p = amount.data();
  const char* const end = p + amount.size();
  std::int64_t euros = 0;
  std::size_t group = 0;
  bool grouped = false;
  for (; p != end && *p != ','; ++p) {
    if (*p == '.') {
      // The first group holds one to three digits, every later one exactly three.
      if (group == 0 || group > 3 || (grouped && group != 3)) return NotAnAmount;
      grouped = true;
      group = 0;
      continue;
    }
    if (!IsDigit(*p)) return NotAnAmount;
    euros = euros * 10 + (*p - '0');
    if (euros > MaxEuros) return NotAnAmount;
    ++group;
  }
  if (group == 0 || (grouped && group != 3)) return NotAnAmount;
  std::int64_t cents = euros * 100;
  if (p == end) return cents;
  // One or two decimals after the comma, nothing else.
  const auto decimals = static_cast<std::size_t>(end - ++p);
  if (decimals == 0 || decimals > 2 || !IsDigit(p[0])) return NotAnAmount;
  cents += static_cast<std::int64_t>(p[0] - '0') * 10;
  if (decimals == 2) {
    if (!IsDigit(p[1])) return NotAnAmount;
    cents += p[1] - '0';
  }
  return cents;
}

}  // namespace pavenzo
