#include "core/german_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace pavenzo {
namespace {

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Beyond these decimal magnitudes a double holds only infinity or zero, so the exact exponent no
// longer matters; saturating keeps the arithmetic on huge exponents free of overflow.
constexpr std::int64_t MagnitudeLimit = 1'000'000'000;
constexpr std::int64_t LargestMagnitude = 400;
constexpr std::int64_t SmallestMagnitude = -400;

std::int64_t Saturate(std::int64_t value) {
  if (value > MagnitudeLimit) return MagnitudeLimit;
  if (value < -MagnitudeLimit) return -MagnitudeLimit;
  return value;
}

double PowerOfTen(int exponent) {
  static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return Powers[exponent];
}

// A non-zero value as 15 significant digits d1 d2 ... d15 and the number of digits before the
// decimal point (zero or negative for values below 1).
struct Digits15 {
  bool negative = false;
  std::string digits;
  int pointPos = 0;
};

Digits15 RoundTo15(double value) {
  char buffer[64];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  Digits15 result;
  if (!text.empty() && text.front() == '-') {
    result.negative = true;
    text.remove_prefix(1);
  }
  std::size_t e = text.find('e');
  for (char ch : text.substr(0, e)) {
    if (IsDigit(ch)) result.digits.push_back(ch);
  }
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  result.pointPos = exponent + 1;
  return result;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value > 0 ? "INF" : "-INF";
}

std::string GroupThousands(std::string_view digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back('.');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

// Adds one to a string of decimal digits, growing it by a digit when all were nines.
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<double> ReadGermanNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  std::string_view intDigits;
  std::string_view fracDigits;
  bool hasComma = false;
  std::size_t start = i;
  while (i < n && IsDigit(text[i])) ++i;
  intDigits = text.substr(start, i - start);
  if (i < n && text[i] == ',') {
    hasComma = true;
    start = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fracDigits = text.substr(start, i - start);
  }
  if (intDigits.empty() && !hasComma) return std::nullopt;

  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      exponentNegative = text[i] == '-';
      ++i;
    }
    while (i < n && IsDigit(text[i])) {
      exponent = Saturate(exponent * 10 + (text[i] - '0'));
      ++i;
    }
    if (exponentNegative) exponent = -exponent;
  }

  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;

  // The significant digits are head followed by tail, without leading or trailing zeros; the
  // value is 0.DIGITS x 10^magnitude, so the conversion sees a short exponent whatever the text.
  std::string_view head;
  std::string_view tail;
  std::int64_t magnitude = exponent;
  if (std::size_t intStart = intDigits.find_first_not_of('0'); intStart != std::string_view::npos) {
    head = intDigits.substr(intStart);
    tail = fracDigits;
    magnitude = Saturate(magnitude + static_cast<std::int64_t>(head.size()));
  } else if (std::size_t fracStart = fracDigits.find_first_not_of('0');
             fracStart != std::string_view::npos) {
    tail = fracDigits.substr(fracStart);
    magnitude = Saturate(magnitude - static_cast<std::int64_t>(fracStart));
  }
  if (std::size_t last = tail.find_last_not_of('0'); last != std::string_view::npos) {
    tail = tail.substr(0, last + 1);
  } else {
    tail = {};
    head = head.substr(0, head.find_last_not_of('0') + 1);
  }
  const std::size_t count = head.size() + tail.size();

  const double sign = negative ? -1.0 : 1.0;
  if (count == 0) return sign * 0.0;
  if (magnitude > LargestMagnitude) return sign * HUGE_VAL;
  if (magnitude < SmallestMagnitude) return sign * 0.0;

  // Up to 15 digits are an exact double, and so are the powers of ten up to 10^22: one
  // multiplication or division then rounds exactly once, which is the correctly rounded value.
  const std::int64_t scale = magnitude - static_cast<std::int64_t>(count);
  if (count <= 15 && scale >= -22 && scale <= 22) {
    std::uint64_t mantissa = 0;
    for (char ch : head) mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
    for (char ch : tail) mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
    const double exact = static_cast<double>(mantissa);
    return sign * (scale >= 0 ? exact * PowerOfTen(static_cast<int>(scale))
                              : exact / PowerOfTen(static_cast<int>(-scale)));
  }

  std::string normalized = "0.";
  normalized.append(head).append(tail).append("e").append(std::to_string(magnitude));
  double value = 0;
  auto [ptr, ec] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  if (ec == std::errc::result_out_of_range) {
    value = magnitude > 0 ? HUGE_VAL : 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return sign * value;
}

std::optional<PlainCents> ReadPlainCents(std::string_view text, int maxWholeDigits) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  PlainCents read;
  if (i < n && (text[i] == '+' || text[i] == '-')) read.negative = text[i++] == '-';
  std::uint64_t whole = 0;
  int significant = 0;
  bool number = false;
  for (; i < n; ++i) {
    const char ch = text[i];
    if (ch == '.') continue;
    if (!IsDigit(ch)) break;
    number = true;
    whole = whole * 10 + static_cast<std::uint64_t>(ch - '0');
    if (whole != 0 && ++significant > maxWholeDigits) return std::nullopt;
  }
  read.cents = whole * 100;
  if (i < n && text[i] == ',') {
    number = true;
    int decimals = 0;
    for (++i; i < n; ++i) {
      const char ch = text[i];
      if (ch == '.') continue;
      if (!IsDigit(ch)) break;
      if (decimals < 2) {
        read.cents += static_cast<std::uint64_t>(ch - '0') * (decimals == 0 ? 10 : 1);
      } else if (ch != '0') {
        return std::nullopt;
      }
      ++decimals;
    }
  }
  if (i != n || !number) return std::nullopt;
  return read;
}

std::string CanonicalText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  Digits15 d = RoundTo15(value);
  std::size_t last = d.digits.find_last_not_of('0');
  d.digits.erase(last + 1);

  std::string text = d.negative ? "-" : "";
  const int length = static_cast<int>(d.digits.size());
  if (d.pointPos <= 0) {
    text += "0,";
    text.append(static_cast<std::size_t>(-d.pointPos), '0');
    text += d.digits;
  } else if (d.pointPos >= length) {
    text += d.digits;
    text.append(static_cast<std::size_t>(d.pointPos - length), '0');
  } else {
    text += d.digits.substr(0, static_cast<std::size_t>(d.pointPos));
    text += ',';
    text += d.digits.substr(static_cast<std::size_t>(d.pointPos));
  }
  return text;
}

std::string FormatMoney(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0,00";
  Digits15 d = RoundTo15(value);

  // Write the magnitude with the whole part and three decimals, then round the third away.
  std::string fixed;
  if (d.pointPos <= 0) {
    fixed.assign(static_cast<std::size_t>(1 - d.pointPos), '0');
    fixed += d.digits;
  } else {
    fixed = d.digits;
    if (static_cast<int>(fixed.size()) < d.pointPos) {
      fixed.append(static_cast<std::size_t>(d.pointPos) - fixed.size(), '0');
    }
  }
  const std::size_t wholeLength = d.pointPos <= 0 ? 1 : static_cast<std::size_t>(d.pointPos);
  if (fixed.size() < wholeLength + 3) fixed.append(wholeLength + 3 - fixed.size(), '0');

  std::string cents = fixed.substr(0, wholeLength + 2);
  if (fixed[wholeLength + 2] >= '5') Increment(cents);
  std::size_t first = cents.find_first_not_of('0');
  const bool zero = first == std::string::npos;
  if (zero) {
    cents = "000";
  } else {
    cents.erase(0, std::min(first, cents.size() - 3));
  }

  std::string text = d.negative && !zero ? "-" : "";
  text += GroupThousands(std::string_view(cents).substr(0, cents.size() - 2));
  text += ',';
  text += cents.substr(cents.size() - 2);
  return text;
}

namespace {

// Writes `value` leftwards from `at`, with a "." between groups of three digits.
char* WriteGrouped(std::uint64_t value, char* at) {
  int inGroup = 0;
  do {
    if (inGroup == 3) {
      *--at = '.';
      inGroup = 0;
    }
    *--at = static_cast<char>('0' + value % 10);
    value /= 10;
    ++inGroup;
  } while (value != 0);
  return at;
}

}  // namespace

std::string_view WriteMoneyCents(std::int64_t cents, char (&buffer)[NumberBufferSize]) {
  const bool negative = cents < 0;
  std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(cents + 1)) + 1 : static_cast<std::uint64_t>(cents);
  char* const end = buffer + NumberBufferSize;
  char* at = end;
  *--at = static_cast<char>('0' + magnitude % 10);
  *--at = static_cast<char>('0' + magnitude / 10 % 10);
  *--at = ',';
  at = WriteGrouped(magnitude / 100, at);
  if (negative) *--at = '-';
  return std::string_view(at, static_cast<std::size_t>(end - at));
}

std::string_view WritePieces(std::uint64_t pieces, char (&buffer)[NumberBufferSize]) {
  char* const end = buffer + NumberBufferSize;
  char* at = end;
  *--at = 'x';
  at = WriteGrouped(pieces, at);
  return std::string_view(at, static_cast<std::size_t>(end - at));
}

std::string FormatMoneyCents(std::int64_t cents) {
  char buffer[NumberBufferSize];
  return std::string(WriteMoneyCents(cents, buffer));
}

std::string FormatPieces(std::uint64_t pieces) {
  char buffer[NumberBufferSize];
  return std::string(WritePieces(pieces, buffer));
}

}  // namespace pavenzo
