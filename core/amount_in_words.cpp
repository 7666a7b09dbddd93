#include "core/amount_in_words.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/german_number.h"

namespace pavenzo {
namespace {

constexpr double LargestAmount = 999999999999.99;
constexpr std::size_t WholeDigits = 12;

void Capitalize(std::string& words) {
  if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') {
    words.front() = static_cast<char>(words.front() - 'a' + 'A');
  }
}

std::string_view Trimmed(std::string_view text) {
  auto isBlankOrControl = [](char ch) { return static_cast<unsigned char>(ch) <= 32; };
  while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

std::string TwelveDigits(std::int64_t whole) {
  std::string digits = std::to_string(whole);
  if (digits.size() < WholeDigits) digits.insert(0, WholeDigits - digits.size(), '0');
  return digits;
}

// The two decimals of the fraction as the sum label would round them.
std::string CentDigits(double fraction) {
  char buffer[32];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, fraction, std::chars_format::fixed, 2);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  return std::string(text.substr(text.size() - 2));
}

}  // namespace

std::string DigitWord(char ch) {
  static constexpr std::array<const char*, 9> Words = {"ein",   "zwei",   "drei", "vier", "fünf",
                                                       "sechs", "sieben", "acht", "neun"};
  if (ch < '1' || ch > '9') return "";
  return Words[static_cast<std::size_t>(ch - '1')];
}

std::string TwoDigitWords(std::string_view digits, std::string_view prefix,
                          std::string_view suffix) {
  if (digits.size() != 2) return "";
  const char tens = digits[0];
  const char units = digits[1];
  // Only a lone one takes the suffix: "eins", "eine".
  if (units != '1') suffix = {};
  switch (tens) {
    case '0':
      if (units == '0') return "";
      return std::string(prefix) + DigitWord(units) + std::string(suffix);
    case '1':
      switch (units) {
        case '0':
          return "zehn";
        case '1':
          return "elf";
        case '2':
          return "zwölf";
        case '6':
          return "sechzehn";
        case '7':
          return "siebzehn";
        default:
          return DigitWord(units) + "zehn";
      }
    case '2':
      if (units == '0') return "zwanzig";
      return DigitWord(units) + "und" + "zwanzig";
    case '3':
      if (units == '0') return "dreißig";
      return DigitWord(units) + "und" + "dreißig";
    case '6':
      if (units == '0') return "sechzig";
      return DigitWord(units) + "und" + "sech" + "zig";
    case '7':
      if (units == '0') return "siebzig";
      return DigitWord(units) + "und" + "sieb" + "zig";
    default: {
      std::string words = units == '0' ? "" : DigitWord(units) + "und";
      return words + DigitWord(tens) + "zig";
    }
  }
}

std::string ThreeDigitWords(std::string_view digits, std::string_view prefix,
                            std::string_view suffix) {
  if (digits.size() != 3) return "";
  std::string words = DigitWord(digits[0]);
  if (!words.empty()) words += "hundert";
  return words + TwoDigitWords(digits.substr(1), prefix, suffix);
}

std::string GroupWords(std::string_view digits, std::string_view prefix, std::string_view suffix,
                       std::string_view singular, std::string_view plural, std::string_view scale) {
  if (digits == "000") return "";
  const bool one = digits.size() == 3 && digits.substr(1) == "01";
  return ThreeDigitWords(digits, prefix, suffix) + std::string(scale) +
         std::string(one ? singular : plural);
}

std::string AmountInWords(std::string_view text, int style, bool capital) {
  if (style < 0 || style > 3) return "";
  std::string withoutDots;
  for (char ch : Trimmed(text)) {
    if (ch != '.') withoutDots.push_back(ch);
  }
  std::optional<double> read = ReadGermanNumber(withoutDots);
  if (!read) return "";
  double value = *read;

  const std::string sign = value < 0 ? "Minus " : "";
  value = std::fabs(value);
  if (!(value <= LargestAmount)) return "Zahl zu groß";

  const std::string unitsPrefix = value > 99 ? "und" : "";
  const auto whole = static_cast<std::int64_t>(value);
  std::string words = whole == 0 ? "null" : "";
  const std::string digits = TwelveDigits(whole);

  const bool currencyStyle = style == 2 || style == 3;
  const std::string unitsSuffix = currencyStyle ? "" : "s";
  const std::string currency = currencyStyle ? " Euro " : "";

  const std::string_view d = digits;
  words += GroupWords(d.substr(0, 3), "", "e", "e", "en", "milliard");
  words += GroupWords(d.substr(3, 3), "", "e", "", "en", "million");
  words += GroupWords(d.substr(6, 3), "", "", "", "", "tausend");
  words += GroupWords(d.substr(9, 3), unitsPrefix, unitsSuffix, "", "", "");

  if (style != 0) {
    std::string cents = CentDigits(value - static_cast<double>(whole));
    if (cents == "00") {
      words += currency;
    } else {
      std::string centSuffix;
      if (style == 1) {
        words += " Komma ";
        centSuffix = "s";
        if (cents[0] == '0') words += "null";
        if (cents[1] == '0') cents = std::string{'0', cents[0]};
      } else if (style == 2) {
        words += currency;
        centSuffix = "s";
      } else {
        words += currency;
        // Below one euro only the cents are spoken.
        if (value >= 1) {
          words += "und ";
        } else {
          words.clear();
        }
      }
      std::string centWords = TwoDigitWords(cents, "", centSuffix);
      if (capital) Capitalize(centWords);
      words += centWords;
      if (style == 3) words += " Cent";
    }
  }

  if (capital) Capitalize(words);
  return sign + words;
}

}  // namespace pavenzo
