#include "platform/escape_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace pavenzo {
namespace {

TEST(EscapeControls, ControlsAreShownNotSent) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"", ""},
      {"12,50 € Grüße", "12,50 € Grüße"},
      {"C:\\Werte\\a.pvz", "C:\\Werte\\a.pvz"},
      {"\x1B[2J\x1B]0;Titel\x07", "\\x1B[2J\\x1B]0;Titel\\x07"},
      {"a\tb\rc\nd\x7F", "a\\x09b\\x0Dc\\x0Ad\\x7F"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\xC2\x9B"
       "31m\xC2\x85",
       "\\u009B31m\\u0085"},                     // C1 controls: CSI, NEL
      {"\xC2\xA0\xC3\xBF", "\xC2\xA0\xC3\xBF"},  // U+00A0 and ÿ are text
      {"\x9B"
       "31m\xFF",
       "\\x9B31m\\xFF"},           // not UTF-8: a Latin-1 terminal would read 9B as CSI
      {"\xE2\x82", "\\xE2\\x82"},  // a sequence cut short
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown) << c.shown;
}

// A long text is cut to 40 bytes, never inside a character, and marked as cut.
TEST(EscapeControlsTest, ExcerptOfALongText) {
  std::string umlauts;
  for (int i = 0; i < 25; ++i) umlauts += "ä";
  const std::string cases[][2] = {
      {std::string(40, 'x'), std::string(40, 'x')},
      {std::string(41, 'x'), std::string(40, 'x') + "…"},
      {"a" + umlauts, "a" + umlauts.substr(0, 38) + "…"},
      {"\x1B" + std::string(45, 'x'), "\\x1B" + std::string(39, 'x') + "…"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(EscapedExcerpt(text), shown) << shown;
}

}  // namespace
}  // namespace pavenzo
