#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace pavenzo {
namespace {

struct Mapping {
  const char* utf8;
  const char* cp1252;
};

// Characters that Windows-1252 holds, across its three regions: ASCII, the block from 128 to
// 159 with the euro sign, and the Latin-1 block.
TEST(Cp1252, MapsEveryRegionBothWays) {
  const Mapping cases[] = {
      {"Summe: 5 ", "Summe: 5 "},
      {"€", "\x80"},
      {"‚", "\x82"},
      {"„", "\x84"},
      {"…", "\x85"},
      {"Š", "\x8A"},
      {"Ž", "\x8E"},
      {"“", "\x93"},
      {"–", "\x96"},
      {"™", "\x99"},
      {"ž", "\x9E"},
      {"Ÿ", "\x9F"},
      {"\u00A0", "\xA0"},
      {"Stückelungsliste",
       "St\xFC"
       "ckelungsliste"},
      {"zwölf dreißig", "zw\xF6lf drei\xDFig"},
      {"ÿ", "\xFF"},
  };
  for (const Mapping& m : cases) {
    EXPECT_EQ(Utf8ToCp1252(m.utf8), m.cp1252) << m.utf8;
    EXPECT_EQ(Cp1252ToUtf8(m.cp1252), m.utf8) << m.utf8;
  }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  const std::u16string wide = Cp1252ToUtf16(all);
  ASSERT_EQ(wide.size(), 256u);
  EXPECT_EQ(wide[0x80], u'€');
  EXPECT_EQ(wide[0x81], 0x81);  // undefined in Windows-1252: kept as the control character
  EXPECT_EQ(wide[0xFC], u'ü');
  EXPECT_EQ(Cp1252ToUtf16("St\xFC"
                          "ck \x80"),
            u"Stück €");
}

TEST(Cp1252, WhatItCannotHoldBecomesAQuestionMark) {
  const Mapping cases[] = {
      {"Ω", "?"},                    // Greek, two bytes in UTF-8
      {"€ → ₤", "\x80 ? ?"},         // three-byte characters
      {"a😀b", "a?b"},                // outside the basic plane
      {"\xC3", "?"},                 // truncated sequence at the end
      {"\xC3(", "?("},               // broken sequence: one mark, the next character kept
      {"\xE2\x82", "?"},             // truncated three-byte sequence gives one mark
      {"\xC0\xAF", "??"},            // overlong form of "/"
      {"\xED\xA0\x80", "???"},       // a surrogate half is no character
      {"\xF5\x80", "??"},            // no lead byte of any character
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\x80x", "?x"},               // a stray continuation byte
  };
  for (const Mapping& m : cases) EXPECT_EQ(Utf8ToCp1252(m.utf8), m.cp1252) << m.utf8;
}

}  // namespace
}  // namespace pavenzo
