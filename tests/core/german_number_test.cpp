/*
 * Checks number handling in both directions: German text is read into a double, and doubles, cents
 * and piece counts are written as text. Reading returns an empty optional for text that is no
 * number, while values too large or too small still succeed. CanonicalText writes plain digits
 * without grouping; the money and piece formats add dots between thousands.
 */
#include "core/german_number.h"

#include "core/denominations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace pavenzo {
namespace {

struct ReadCase {
  std::string text;
  // Empty means the text is refused, which is different from a text that reads as 0.
  std::optional<double> value;
};

TEST(ReadGermanNumber, ReadsTheGermanForms) {
  // Only spaces at the ends are skipped, not tabs or line ends. A lone comma counts as zero and an
  // exponent without digits is ignored, so 5E is 5. Dots are refused here even as thousands
  // separators.
  const ReadCase cases[] = {
      {"0", 0.0},
      {"1234", 1234.0},
      {"1234,5", 1234.5},
      {"  12,25  ", 12.25},
      {"+7", 7.0},
      {"-3,5", -3.5},
      {",", 0.0},
      {",5", 0.5},
      {"5,", 5.0},
      {"1E3", 1000.0},
      {"1e-2", 0.01},
      {"2,5E+1", 25.0},
      {"5E", 5.0},
      {"5e-", 5.0},
      {"0001,2500", 1.25},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"E5", std::nullopt},
      {"1.5", std::nullopt},
      {"1,2,3", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"\t1", std::nullopt},
      {"1\r", std::nullopt},
      {"--1", std::nullopt},
      {"1E5E5", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ReadGermanNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadGermanNumber, HugeAndTinyValuesSaturateWithoutFailing) {
  const double inf = std::numeric_limits<double>::infinity();
  // Overflow gives infinity and underflow gives zero. Callers therefore still get a value and have
  // to check the range themselves.
  EXPECT_EQ(ReadGermanNumber("1E400"), inf);
  EXPECT_EQ(ReadGermanNumber("-1E99999999999999999999999"), -inf);
  EXPECT_EQ(ReadGermanNumber("1E-400"), 0.0);
  EXPECT_EQ(ReadGermanNumber("1E-99999999999999999999999"), 0.0);
  // A zero mantissa wins over any exponent, so this is 0 and not infinity.
  EXPECT_EQ(ReadGermanNumber("0E99999999999999999999999"), 0.0);
  // Digits and exponent balance out: 0,000…0001 × 10^(count of zeros + 1) is 1.
  const std::string zeros(5000, '0');
  EXPECT_EQ(ReadGermanNumber("0," + zeros + "1E5001"), 1.0);
  EXPECT_EQ(ReadGermanNumber("1" + zeros + "E-5000"), 1.0);
  EXPECT_EQ(ReadGermanNumber("1" + zeros), inf);
  EXPECT_EQ(ReadGermanNumber("1,7976931348623157E308"), std::numeric_limits<double>::max());
  // The smallest positive double must survive reading and not be flushed to zero.
  EXPECT_EQ(ReadGermanNumber("4,9406564584124654E-324"), std::numeric_limits<double>::denorm_min());
}

TEST(CanonicalText, FifteenSignificantDigitsInFixedNotation) {
  // Fifteen digits hide binary noise: 0.1 + 0.2 is slightly above 0.3 but becomes 0,3. In longer
  // whole numbers the digits after the fifteenth become zeros, as in 123456789012346000.
  const std::pair<double, std::string> cases[] = {
      {0.0, "0"},
      {5.0, "5"},
      {1234.5, "1234,5"},
      {0.1, "0,1"},
      {0.00005, "0,00005"},
      {0.12, "0,12"},
      {0.1 + 0.2, "0,3"},
      {-2.5, "-2,5"},
      {9999999.99, "9999999,99"},
      {1e20, "100000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1.0 / 3.0, "0,333333333333333"},
      {1e-10, "0,0000000001"},
      {2988.91 * 3, "8966,73"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CanonicalText(value), text) << value;
}

TEST(CanonicalText, WorksAcrossTheWholeRange) {
  const std::string largest = CanonicalText(std::numeric_limits<double>::max());
  // The largest double is about 1.8 × 10^308, which takes 309 digits before the comma.
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(largest.substr(0, 15), "179769313486232");
  const std::string smallest = CanonicalText(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(smallest.substr(0, 2), "0,");
  EXPECT_EQ(smallest.substr(smallest.size() - 15), "494065645841247");
}

TEST(FormatMoney, GroupsThousandsAndRoundsToCents) {
  // Halves round away from zero, so 0.125 gives 0,13 and -0.005 gives -0,01. The double 1.005 lies
  // just below its decimal value and still becomes 1,01, so rounding must follow the decimal
  // reading. A negative value that rounds to zero loses its sign.
  const std::pair<double, std::string> cases[] = {
      {0.0, "0,00"},
      {5.0, "5,00"},
      {1234.5, "1.234,50"},
      {9999999.99, "9.999.999,99"},
      {1000000.0, "1.000.000,00"},
      {999.0, "999,00"},
      {0.05, "0,05"},
      {2988.91 * 3, "8.966,73"},
      {70715.23, "70.715,23"},
      {0.125, "0,13"},
      {0.005, "0,01"},
      {0.0049, "0,00"},
      {-0.005, "-0,01"},
      {-0.001, "0,00"},
      {999.995, "1.000,00"},
      {-1234.5, "-1.234,50"},
      {1.005, "1,01"},
      {299699999700.3, "299.699.999.700,30"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatMoney(value), text) << value;
}

TEST(FormatMoneyCents, ShowsExactCents) {
  // The smallest 64-bit value has no positive counterpart in its type, so negating it to format
  // the digits would overflow.
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, "0,00"},
      {5, "0,05"},
      {99, "0,99"},
      {100, "1,00"},
      {123450, "1.234,50"},
      {-123450, "-1.234,50"},
      {-7, "-0,07"},
      {29969999970030, "299.699.999.700,30"},
      {std::numeric_limits<std::int64_t>::min(), "-92.233.720.368.547.758,08"},
  };
  for (const auto& [cents, text] : cases) EXPECT_EQ(FormatMoneyCents(cents), text) << cents;
  EXPECT_EQ(FormatEuroCents(208001), "2.080,01\u00A0€");
  EXPECT_EQ(DenominationEuroSign(9), "0,50\u00A0€");
  EXPECT_EQ(DenominationEuroSign(0), "500\u00A0€");
}

TEST(FormatPieces, GroupsThousandsAndAddsX) {
  // The largest unsigned value has twenty digits, the longest text this can produce.
  const std::pair<std::uint64_t, std::string> cases[] = {
      {0, "0x"},
      {7, "7x"},
      {116, "116x"},
      {1234, "1.234x"},
      {999999, "999.999x"},
      {1000000, "1.000.000x"},
      {std::numeric_limits<std::uint64_t>::max(), "18.446.744.073.709.551.615x"},
  };
  for (const auto& [pieces, text] : cases) EXPECT_EQ(FormatPieces(pieces), text) << pieces;
}

}  // namespace
}  // namespace pavenzo
