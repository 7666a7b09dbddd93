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

namespace {

// A number's text taken apart: sign, the digits before and after the comma, and the exponent.
struct NumberText {
  bool negative = false;
  std::string_view intDigits;
  std::string_view fracDigits;
  std::int64_t exponent = 0;
};

std::string_view DigitRun(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return text.substr(start, i - start);
}

bool ReadSign(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  return text[i++] == '-';
}

// The exponent after an E, saturated; 0 where there is none.
std::int64_t ReadExponent(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != 'E' && text[i] != 'e')) return 0;
  ++i;
  const bool negative = ReadSign(text, i);
  std::int64_t exponent = 0;
  for (char ch : DigitRun(text, i)) exponent = Saturate(exponent * 10 + (ch - '0'));
  return negative ? -exponent : exponent;
}

std::optional<NumberText> ScanNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  NumberText number;
  number.negative = ReadSign(text, i);
  number.intDigits = DigitRun(text, i);
  bool hasComma = false;
  if (i < n && text[i] == ',') {
    hasComma = true;
    ++i;
    number.fracDigits = DigitRun(text, i);
  }
  if (number.intDigits.empty() && !hasComma) return std::nullopt;
  number.exponent = ReadExponent(text, i);
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  return number;
}

// The significant digits are head followed by tail, without leading or trailing zeros; the
// value is 0.DIGITS x 10^magnitude, so the conversion sees a short exponent whatever the text.
struct Significant {
  std::string_view head;
  std::string_view tail;
  std::int64_t magnitude = 0;
};

Significant SignificantDigits(const NumberText& number) {
  Significant digits;
  digits.magnitude = number.exponent;
  const std::string_view intDigits = number.intDigits;
  const std::string_view fracDigits = number.fracDigits;
  if (std::size_t intStart = intDigits.find_first_not_of('0'); intStart != std::string_view::npos) {
    digits.head = intDigits.substr(intStart);
    digits.tail = fracDigits;
    digits.magnitude = Saturate(digits.magnitude + static_cast<std::int64_t>(digits.head.size()));
  } else if (std::size_t fracStart = fracDigits.find_first_not_of('0');
             fracStart != std::string_view::npos) {
    digits.tail = fracDigits.substr(fracStart);
    digits.magnitude = Saturate(digits.magnitude - static_cast<std::int64_t>(fracStart));
  }
  if (std::size_t last = digits.tail.find_last_not_of('0'); last != std::string_view::npos) {
    digits.tail = digits.tail.substr(0, last + 1);
  } else {
    digits.tail = {};
    digits.head = digits.head.substr(0, digits.head.find_last_not_of('0') + 1);
  }
  return digits;
}

// The value of 0.DIGITS x 10^magnitude for digits that are not all zero and a magnitude within
// the double's range.
std::optional<double> ValueOf(const Significant& digits) {
  const std::size_t count = digits.head.size() + digits.tail.size();
  // Up to 15 digits are an exact double, and so are the powers of ten up to 10^22: one
  // multiplication or division then rounds exactly once, which is the correctly rounded value.
  const std::int64_t scale = digits.magnitude - static_cast<std::int64_t>(count);
  if (count <= 15 && scale >= -22 && scale <= 22) {
    std::uint64_t mantissa = 0;
    for (char ch : digits.head) mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
    for (char ch : digits.tail) mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
    const double exact = static_cast<double>(mantissa);
    return scale >= 0 ? exact * PowerOfTen(static_cast<int>(scale))
                      : exact / PowerOfTen(static_cast<int>(-scale));
  }

  std::string normalized = "0.";
  normalized.append(digits.head)
      .append(digits.tail)
      .append("e")
      .append(std::to_string(digits.magnitude));
  double value = 0;
  auto [ptr, ec] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  if (ec == std::errc::result_out_of_range) return digits.magnitude > 0 ? HUGE_VAL : 0.0;
  if (ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ReadGermanNumber(std::string_view text) {
  const std::optional<NumberText> number = ScanNumber(text);
  if (!number) return std::nullopt;
  const Significant digits = SignificantDigits(*number);
  const double sign = number->negative ? -1.0 : 1.0;
  if (digits.head.empty() && digits.tail.empty()) return sign * 0.0;
  if (digits.magnitude > LargestMagnitude) return sign * HUGE_VAL;
  if (digits.magnitude < SmallestMagnitude) return sign * 0.0;
  const std::optional<double> value = ValueOf(digits);
  if (!value) return std::nullopt;
  return sign * *value;
}

namespace {

// The decimals after the comma, dots passed over: the first two are cents, further ones must be
// zeros. Nothing where a further one is not.
std::optional<std::uint64_t> ReadDecimalCents(std::string_view text, std::size_t& i) {
  std::uint64_t cents = 0;
  int decimals = 0;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.') continue;
    if (!IsDigit(ch)) break;
    if (decimals < 2) {
      cents += static_cast<std::uint64_t>(ch - '0') * (decimals == 0 ? 10 : 1);
    } else if (ch != '0') {
      return std::nullopt;
    }
    ++decimals;
  }
  return cents;
}

}  // namespace

std::optional<PlainCents> ReadPlainCents(std::string_view text, int maxWholeDigits) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  PlainCents read;
  read.negative = ReadSign(text, i);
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
    ++i;
    const std::optional<std::uint64_t> cents = ReadDecimalCents(text, i);
    if (!cents) return std::nullopt;
    read.cents += *cents;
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

std::string FormatEuroCents(std::int64_t cents) {
  return FormatMoneyCents(cents) + "\u00A0€";
}

std::string FormatPieces(std::uint64_t pieces) {
  char buffer[NumberBufferSize];
  return std::string(WritePieces(pieces, buffer));
}

}  // namespace pavenzo
