#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// German number notation, independent of the machine's locale: "," is the decimal separator and
// "." the thousands separator.
namespace pavenzo {

// Reads optional leading blanks, an optional sign, digits with at most one "," (a lone ","
// reads as 0), an optional exponent ("E"/"e", optional sign, digits, possibly none) and optional
// trailing blanks. Only the space character counts as a blank. "." is not accepted here.
std::optional<double> ReadGermanNumber(std::string_view text);

// A plain number in exact cents: an optional sign, digits with any "." among them, at most
// `maxWholeDigits` significant whole digits, and an optional "," whose decimals are zero after the
// second ("1.234,50", "-7", ",5", "3,500"). Nothing for any other text, which may still be a number
// that ReadGermanNumber takes (an exponent, blanks, more decimals); where both read a text, they
// agree.
struct PlainCents {
  bool negative = false;
  std::uint64_t cents = 0;
};
std::optional<PlainCents> ReadPlainCents(std::string_view text, int maxWholeDigits);

// The value rounded to 15 significant digits in fixed notation, "," as decimal separator, no
// thousands separators, no trailing zeros: 1234.5 -> "1234,5", 5 -> "5", 0.00005 -> "0,00005".
std::string CanonicalText(double value);

// "#,##0.00": 1234.5 -> "1.234,50". The value is first rounded to 15 significant digits.
std::string FormatMoney(double value);
// The same pattern for an exact number of cents.
std::string FormatMoneyCents(std::int64_t cents);
// The same with the euro sign after one no-break space, as documents write an amount:
// "2.080,01 €".
std::string FormatEuroCents(std::int64_t cents);

// "#,##0x": 1234 -> "1.234x".
std::string FormatPieces(std::uint64_t pieces);

// The two texts above written into a caller's buffer, for loops that compare before they keep a
// text. The view points into `buffer`.
inline constexpr std::size_t NumberBufferSize = 32;
std::string_view WriteMoneyCents(std::int64_t cents, char (&buffer)[NumberBufferSize]);
std::string_view WritePieces(std::uint64_t pieces, char (&buffer)[NumberBufferSize]);

}  // namespace pavenzo
