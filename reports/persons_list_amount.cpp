#include "reports/persons_list_amount.h"

namespace pavenzo {
namespace {

constexpr std::int64_t MaxEuros = 9'999'999;

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

std::optional<std::int64_t> PersonsListCents(std::string_view amount) {
  const std::size_t comma = amount.find(',');
  const std::string_view whole = amount.substr(0, comma);
  if (whole.empty()) return std::nullopt;
  std::int64_t euros = 0;
  std::size_t group = 0;
  bool grouped = false;
  for (char ch : whole) {
    if (ch == '.') {
      // The first group holds one to three digits, every later one exactly three.
      if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
      grouped = true;
      group = 0;
      continue;
    }
    if (!IsDigit(ch)) return std::nullopt;
    euros = euros * 10 + (ch - '0');
    if (euros > MaxEuros) return std::nullopt;
    ++group;
  }
  if (group == 0 || (grouped && group != 3)) return std::nullopt;
  std::int64_t cents = euros * 100;
  if (comma == std::string_view::npos) return cents;
  const std::string_view decimals = amount.substr(comma + 1);
  if (decimals.empty() || decimals.size() > 2) return std::nullopt;
  for (char ch : decimals) {
    if (!IsDigit(ch)) return std::nullopt;
  }
  cents += (decimals[0] - '0') * 10;
  if (decimals.size() == 2) cents += decimals[1] - '0';
  return cents;
}

}  // namespace pavenzo
