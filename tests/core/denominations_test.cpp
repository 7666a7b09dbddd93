/*
 * Checks that a euro text is matched to a denomination by its value, so 0,5 and 0,50 give the same
 * index, and that each index leads back to its value, unit and euro text.
 */
#include "core/denominations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pavenzo {
namespace {

TEST(DenominationTest, TextsAsTheResultListWritesThem) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> cents;
  };
  // An amount that reads well but is no single note or coin, such as 0,03 or 1000, gives no index,
  // just like unreadable text.
  const Case cases[] = {{"500", 50000},
                        {"5", 500},
                        {"1", 100},
                        {"0,50", 50},
                        {"0,5", 50},
                        {"0,01", 1},
                        {" 2,00 ", 200},
                        {"0,03", std::nullopt},
                        {"1000", std::nullopt},
                        {"", std::nullopt},
                        {"abc", std::nullopt},
                        {"-5", std::nullopt},
                        {"0", std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<int> index = DenominationOfText(c.text);
    ASSERT_EQ(index.has_value(), c.cents.has_value()) << c.text;
    if (index) {
      EXPECT_EQ(DenominationCents[*index], *c.cents) << c.text;
    }
  }
  EXPECT_EQ(DenominationValueText(0), "500");
  EXPECT_EQ(DenominationUnit(0), "EURO");
  // Index 9 is the first coin below one euro: the value text counts in cents, the euro text in
  // euros.
  EXPECT_EQ(DenominationValueText(9), "50");
  EXPECT_EQ(DenominationUnit(9), "CENT");
  EXPECT_EQ(DenominationEuroText(9), "0,50");
  EXPECT_EQ(DenominationEuroText(14), "0,01");
}

}  // namespace
}  // namespace pavenzo
