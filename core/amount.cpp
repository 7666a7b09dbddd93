#include "core/amount.h"

#include "core/german_number.h"

#include <cmath>
#include <string>

namespace pavenzo {
namespace {

constexpr int MaxDecimals = 2;

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

}  // namespace

double ParseAmount(std::string_view text) {
  // Only a text with dots is copied without them: a field may hold a whole line of a file.
  std::string withoutDots;
  if (text.find('.') != std::string_view::npos) {
    withoutDots.reserve(text.size());
    for (char ch : text) {
      if (ch != '.') withoutDots.push_back(ch);
    }
    text = withoutDots;
  }
  std::optional<double> value = ReadGermanNumber(text);
  if (!value || !std::isfinite(*value) || *value > MaxAmount) return -1;

  // The decimals are judged on the value, not on the text: "0,120" is the value 0,12.
  std::string canonical = CanonicalText(*value);
  std::size_t comma = canonical.find(',');
  if (comma != std::string::npos && canonical.size() - comma - 1 > MaxDecimals) return -1;
  return *value;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    if (value > MaxCount) return std::nullopt;
  }
  return value;
}

}  // namespace pavenzo
