/*
 * Checks how typed amounts and counts are read: ParseAmount returns a double with -1 for invalid
 * text, while ParseAmountCents and ParseCount return whole numbers or nothing. The two amount
 * readers have to accept the same texts, which one shared table checks.
 */
#include "core/amount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace pavenzo {
namespace {

TEST(ParseAmount, ValidAmounts) {
  // The comma is the decimal sign and points are skipped wherever they stand before it, so "12.34"
  // is 1234 and "...5" is 5. A third decimal is allowed if it is zero, and a lone comma counts as
  // 0. The highest amount is 9.999.999,99.
  const std::pair<std::string, double> cases[] = {
      {"12.34", 1234.0},
      {"1.234,5", 1234.5},
      {"9.999.999,99", 9999999.99},
      {"9999999,99", 9999999.99},
      {"0", 0.0},
      {"0,00", 0.0},
      {",", 0.0},
      {"0,120", 0.12},
      {"5,00", 5.0},
      {" 7 ", 7.0},
      {"1,5E2", 150.0},
      {"1E-2", 0.01},
      {"...5", 5.0},
      {"0,1", 0.1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseAmount(text), value) << '"' << text << '"';
}

TEST(ParseAmount, InvalidAmountsGiveMinusOne) {
  // An exponent does not get round the whole-cent rule: "1,5E-2" is 0,015 and "1E-3" a tenth of a
  // cent. Spaces around an amount are accepted, a tab is not.
  const std::string cases[] = {
      "",       ".",   "0,125",      "0,00005", "10.000.000", "9999999,991", "1E400",
      "-1E400", "abc", "1,2,3",      "12a",     "1 2",        "1E-3",        "\t5",
      "1,5E-2", "1,,", "10000000,0", "+",       "E2",
  };
  for (const std::string& text : cases) EXPECT_EQ(ParseAmount(text), -1.0) << '"' << text << '"';
}

TEST(ParseAmount, NegativeAmountsStayNegative) {
  // Only the sign is checked, so callers can rely on "below zero" as the refusal but not on a
  // particular value.
  EXPECT_LT(ParseAmount("-5"), 0.0);
  EXPECT_LT(ParseAmount("-0,125"), 0.0);
  EXPECT_EQ(ParseAmount("-0"), 0.0);
}

// The reading in cents agrees with ParseAmount on every shape, the quick common ones and the rest.
TEST(ParseAmountCents, WholeCentsOfEveryValidAmount) {
  // A remainder as small as in "0,1000000000000001" is still taken as 10 cents, whereas
  // "0,1200000001" is refused. Leading zeros do not count towards the limit.
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"1.234,56", 123456},
      {"9.999.999,99", 999999999},
      {"0000009999999,99", 999999999},
      {"12.34", 123400},
      {" 7 ", 700},
      {" . 5", 500},
      {"1,5.0", 150},
      {"0,120", 12},
      {"0,10000000000000000000", 10},
      {"5,", 500},
      {",", 0},
      {"0", 0},
      {"-0", 0},
      {"+3,5", 350},
      {"1,5E2", 15000},
      {"1E-2", 1},
      {"0,1000000000000001", 10},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {"-5", std::nullopt},
      {"0,125", std::nullopt},
      {"0,1200000001", std::nullopt},
      {"10.000.000", std::nullopt},
      {"99999999", std::nullopt},
      {"9999999,991", std::nullopt},
      {"\t5", std::nullopt},
      {"1 2", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1 .2", std::nullopt},
      {"5x", std::nullopt},
  };
  for (const auto& [text, cents] : cases) {
    EXPECT_EQ(ParseAmountCents(text), cents) << '"' << text << '"';
    // Ties the two readers together: a text has cents exactly when ParseAmount does not return a
    // negative value.
    EXPECT_EQ(ParseAmount(text) >= 0, cents.has_value()) << '"' << text << '"';
  }
}

TEST(ParseCount, WholeNumbersFromZeroToTheLimit) {
  // Counts end at 999999. Leading zeros do not matter however many there are, and a number too
  // long for 64 bits is refused instead of wrapping round. Tabs around the digits are allowed
  // here, unlike in amounts, but signs, decimals and exponents are not.
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"0", 0},
      {"1", 1},
      {"999", 999},
      {"1000", 1000},
      {"999999", 999999},
      {" 42 ", 42},
      {"\t3\t", 3},
      {"007", 7},
      {"0000000000000000000000012", 12},
      {"1000000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1,5", std::nullopt},
      {"-3", std::nullopt},
      {"+3", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"1E3", std::nullopt},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(ParseCount(text), count) << '"' << text << '"';
}

}  // namespace
}  // namespace pavenzo
