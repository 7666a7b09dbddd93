#include "core/amount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace pavenzo {
namespace {

TEST(ParseAmount, ValidAmounts) {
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
  const std::string cases[] = {
      "",       ".",   "0,125",      "0,00005", "10.000.000", "9999999,991", "1E400",
      "-1E400", "abc", "1,2,3",      "12a",     "1 2",        "1E-3",        "\t5",
      "1,5E-2", "1,,", "10000000,0", "+",       "E2",
  };
  for (const std::string& text : cases) EXPECT_EQ(ParseAmount(text), -1.0) << '"' << text << '"';
}

TEST(ParseAmount, NegativeAmountsStayNegative) {
  EXPECT_LT(ParseAmount("-5"), 0.0);
  EXPECT_LT(ParseAmount("-0,125"), 0.0);
  EXPECT_EQ(ParseAmount("-0"), 0.0);
}

TEST(ParseCount, WholeNumbersFromZeroToTheLimit) {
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
