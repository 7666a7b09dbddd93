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

// The common shapes of an amount ("1.234,56", "7", " 12,30 ") read straight into cents. Dots are
// dropped anywhere and blanks only surround the number, so both may be cut off its ends; a
// negative amount is left to the general reading, which keeps its sign.
std::optional<std::int64_t> QuickCents(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" .");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" .") - first + 1);
  const std::optional<PlainCents> read = ReadPlainCents(text, 7);
  if (!read || read->negative) return std::nullopt;
  return static_cast<std::int64_t>(read->cents);
}

}  // namespace

double ParseAmount(std::string_view text) {
  // An exact number of cents divided by 100 is the correctly rounded value of the text.
  if (const std::optional<std::int64_t> cents = QuickCents(text)) {
    return static_cast<double>(*cents) / 100.0;
  }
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

std::optional<std::int64_t> ParseAmountCents(std::string_view text) {
  if (const std::optional<std::int64_t> cents = QuickCents(text)) return cents;
  const double value = ParseAmount(text);
  if (!(value >= 0)) return std::nullopt;
  // A valid value is within a millionth of a cent of its two decimals.
  return std::llround(value * 100.0);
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
