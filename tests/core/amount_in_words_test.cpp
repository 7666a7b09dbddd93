/*
 * Pins down how amounts are spelled out in German, from the public AmountInWords down to the
 * helpers for one digit, two digits, three digits and a group with its scale word. AmountInWords
 * is tested with display text and with whole cents, and both ways have to produce the same wording
 * and the same limit. The tables cover the four styles 0 to 3, capitals, rounding and the special
 * endings of the number one. Unreadable text and unknown styles give an empty string, while
 * amounts out of range give "Zahl zu groß".
 */
#include "core/amount_in_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace pavenzo {
namespace {

struct WordsCase {
  std::string text;
  std::string words;
};

TEST(AmountInWords, ReportStyleWithCapitals) {
  const WordsCase cases[] = {
      {"70.715,23", "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent"},
      {"1.234,56", "Eintausendzweihundertvierunddreißig Euro und Sechsundfünfzig Cent"},
      {"0,56", "Sechsundfünfzig Cent"},
      {"0,01", "Ein Cent"},
      {"1,00", "Ein Euro "},
      {"5,00", "Fünf Euro "},
      {"1,01", "Ein Euro und Ein Cent"},
      {"3,05", "Drei Euro und Fünf Cent"},
      {"101,00", "Einhundertundein Euro "},
      {"111,00", "Einhundertelf Euro "},
      {"1.011,00", "Eintausendelf Euro "},
      {"1.000.000,00", "Einemillion Euro "},
      {"2.000.000,00", "Zweimillionen Euro "},
      {"1.000.000.000,00", "Einemilliarde Euro "},
      {"2.000.000.000,00", "Zweimilliarden Euro "},
      {"16,17", "Sechzehn Euro und Siebzehn Cent"},
      {"66,66", "Sechsundsechzig Euro und Sechsundsechzig Cent"},
      {"77,77", "Siebenundsiebzig Euro und Siebenundsiebzig Cent"},
      {"0,00", "Null Euro "},
      {"-5,00", "Minus Fünf Euro "},
      {"-0,56", "Minus Sechsundfünfzig Cent"},
      {"1.001,00", "Eintausendundein Euro "},
      {"1.000.001,00", "Einemillionundein Euro "},
      {"101.000.000,00", "Einhunderteinemillion Euro "},
      {"12,40", "Zwölf Euro und Vierzig Cent"},
      {"48,99", "Achtundvierzig Euro und Neunundneunzig Cent"},
      {"99,10", "Neunundneunzig Euro und Zehn Cent"},
      {"13,00", "Dreizehn Euro "},
      {"100,00", "Einhundert Euro "},
      {"200.000,00", "Zweihunderttausend Euro "},
      {"999.999.999.999,99",
       "Neunhundertneunundneunzigmilliardenneunhundertneunundneunzigmillionen"
       "neunhundertneunundneunzigtausendneunhundertneunundneunzig Euro und Neunundneunzig Cent"},
      {"1.000.000.000.000,00", "Zahl zu groß"},
      {"-1.000.000.000.000,00", "Zahl zu groß"},
      {"1E400", "Zahl zu groß"},
      {" \t70.715,23\r\n", "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent"},
      {"", ""},
      {"   ", ""},
      {"abc", ""},
      {"1,2,3", ""},
      {"12 Euro", ""},
  };
  for (const WordsCase& c : cases) {
    // Style and capitals are fixed here; the other combinations have their own table below.
    EXPECT_EQ(AmountInWords(c.text, 3, true), c.words) << '"' << c.text << '"';
  }
}

// The sum's cents are spoken as its display text would be.
TEST(AmountInWords, FromCents) {
  struct CentsCase {
    std::int64_t cents;
    int style;
    bool capital;
    std::string words;
  };
  // The last two digits are the cents: 9910 is 99,10 and 9901 in style 0 is just 99. The limit of
  // 1.000.000.000.000 euros is 100000000000000 cents, and one cent less is still spoken. INT64_MIN
  // has no positive counterpart in 64 bits, so taking its absolute value first would overflow.
  // "Minus" keeps its capital even in small letters.
  const CentsCase cases[] = {
      {7071523, 3, true, "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent"},
      {56, 3, true, "Sechsundfünfzig Cent"},
      {100, 3, true, "Ein Euro "},
      {10100, 3, true, "Einhundertundein Euro "},
      {9910, 3, true, "Neunundneunzig Euro und Zehn Cent"},
      {9901, 0, false, "neunundneunzig"},
      {0, 3, true, "Null Euro "},
      {-56, 3, true, "Minus Sechsundfünfzig Cent"},
      {-500, 3, false, "Minus fünf Euro "},
      {123456, 1, false, "eintausendzweihundertvierunddreißig Komma sechsundfünfzig"},
      {100000000000, 2, true, "Einemilliarde Euro "},
      {99999999999999, 3, true,
       "Neunhundertneunundneunzigmilliardenneunhundertneunundneunzigmillionen"
       "neunhundertneunundneunzigtausendneunhundertneunundneunzig Euro und Neunundneunzig Cent"},
      {100000000000000, 3, true, "Zahl zu groß"},
      {-100000000000000, 3, true, "Zahl zu groß"},
      {INT64_MIN, 3, true, "Zahl zu groß"},
      {500, 4, true, ""},
  };
  for (const CentsCase& c : cases) {
    EXPECT_EQ(AmountInWords(c.cents, c.style, c.capital), c.words)
        << c.cents << " style " << c.style << (c.capital ? " capital" : "");
  }
}

struct StyleCase {
  std::string text;
  int style;
  bool capital;
  std::string words;
};

// A failure in here is reported at this one line for every caller, so the message carries the
// text, style and capitals that identify the case.
void ExpectWords(std::span<const StyleCase> cases) {
  for (const StyleCase& c : cases) {
    EXPECT_EQ(AmountInWords(c.text, c.style, c.capital), c.words)
        << '"' << c.text << "\" style " << c.style << (c.capital ? " capital" : "");
  }
}

TEST(AmountInWords, OtherStylesAndSmallLetters) {
  // Style 0 speaks the euros alone and ends in "eins", while "ein" stands before "Euro". Style 1
  // reads the cents as decimals: "3,05" becomes "nullfünf", but the last zero of "3,50" and "3,10"
  // is dropped, leaving "fünf" and "eins". With capitals, "null" stays small and the digit after
  // it does not. Style 2 speaks zero euros even when there are cents, unlike style 3. Styles 4 and
  // -1 give an empty string.
  const StyleCase cases[] = {
      {"1", 0, false, "eins"},
      {"101", 0, false, "einhundertundeins"},
      {"1.001", 0, false, "eintausendundeins"},
      {"21", 0, false, "einundzwanzig"},
      {"3,50", 0, false, "drei"},
      {"0", 0, true, "Null"},
      {"3,50", 1, false, "drei Komma fünf"},
      {"3,05", 1, false, "drei Komma nullfünf"},
      {"3,01", 1, false, "drei Komma nulleins"},
      {"3,10", 1, false, "drei Komma eins"},
      {"3,25", 1, false, "drei Komma fünfundzwanzig"},
      {"3,00", 1, false, "drei"},
      {"3,50", 1, true, "Drei Komma Fünf"},
      {"3,05", 1, true, "Drei Komma nullFünf"},
      {"1,01", 2, false, "ein Euro eins"},
      {"1,01", 2, true, "Ein Euro Eins"},
      {"0,50", 2, false, "null Euro fünfzig"},
      {"5,00", 2, false, "fünf Euro "},
      {"1,01", 3, false, "ein Euro und ein Cent"},
      {"0,56", 3, false, "sechsundfünfzig Cent"},
      {"-1", 0, false, "Minus eins"},
      {"5", 4, false, ""},
      {"5", -1, false, ""},
  };
  ExpectWords(cases);
}

// Texts with more than two decimals never come from the sum. They are spoken as the sum would
// show them: rounded to cents, half a cent up, a full euro carried into the euros. Without cents
// (style 0) only the whole number counts.
TEST(AmountInWords, RoundsExtraDecimalsToCents) {
  const StyleCase cases[] = {
      {"0,125", 3, true, "Dreizehn Cent"},
      {"1,125", 3, true, "Ein Euro und Dreizehn Cent"},
      {"2,375", 3, true, "Zwei Euro und Achtunddreißig Cent"},
      {"0,285", 3, true, "Neunundzwanzig Cent"},
      {"0,135", 3, true, "Vierzehn Cent"},
      {"0,015", 3, true, "Zwei Cent"},
      {"0,005", 3, true, "Ein Cent"},
      {"-0,125", 3, true, "Minus Dreizehn Cent"},
      {"0,994", 3, true, "Neunundneunzig Cent"},
      {"0,0049999", 3, true, "Null Euro "},
      {"2988,915", 3, true, "Zweitausendneunhundertachtundachtzig Euro und Zweiundneunzig Cent"},
      {"0,995", 3, true, "Ein Euro "},
      {"1,999", 3, true, "Zwei Euro "},
      {"99,999", 3, true, "Einhundert Euro "},
      {"999.999,996", 3, true, "Einemillion Euro "},
      {"1,999", 1, false, "zwei"},
      {"1,999", 2, false, "zwei Euro "},
      {"1,999", 0, false, "eins"},
      {"999.999.999.999,994", 3, true, "Zahl zu groß"},
  };
  ExpectWords(cases);
}

TEST(DigitWord, NamesTheDigitsOneToNine) {
  // Indexed by the digit, so '0' expects the empty string, as do characters that are not digits.
  // The word for one is "ein" without an ending; the functions built on top add "s" or "e".
  const std::string words[] = {"",     "ein",   "zwei",   "drei", "vier",
                               "fünf", "sechs", "sieben", "acht", "neun"};
  for (char ch = '0'; ch <= '9'; ++ch) EXPECT_EQ(DigitWord(ch), words[ch - '0']) << ch;
  EXPECT_EQ(DigitWord('a'), "");
  EXPECT_EQ(DigitWord('\0'), "");
}

TEST(TwoDigitWords, TensAndUnits) {
  // The connector and the ending act only when the tens digit is 0: "01" gives "und" + "ein" +
  // "s", and "05" takes the connector but no ending. "11" and "21" are left as they are. Text that
  // is not exactly two digits long gives an empty string.
  const std::pair<std::string, std::string> cases[] = {
      {"00", ""},         {"01", "undeins"},        {"05", "undfünf"},  {"10", "zehn"},
      {"11", "elf"},      {"12", "zwölf"},          {"13", "dreizehn"}, {"16", "sechzehn"},
      {"17", "siebzehn"}, {"19", "neunzehn"},       {"20", "zwanzig"},  {"21", "einundzwanzig"},
      {"30", "dreißig"},  {"34", "vierunddreißig"}, {"40", "vierzig"},  {"55", "fünfundfünfzig"},
      {"60", "sechzig"},  {"61", "einundsechzig"},  {"70", "siebzig"},  {"77", "siebenundsiebzig"},
      {"80", "achtzig"},  {"99", "neunundneunzig"}, {"1", ""},          {"123", ""},
  };
  for (const auto& [digits, words] : cases) {
    EXPECT_EQ(TwoDigitWords(digits, "und", "s"), words) << digits;
  }
}

TEST(ThreeDigitWords, HundredsBeforeTheRest) {
  // The ending "e" reaches a final 01 through the hundreds as well, so "101" becomes
  // "einhunderteine", but "011" stays "elf".
  const std::pair<std::string, std::string> cases[] = {
      {"000", ""},
      {"001", "eine"},
      {"011", "elf"},
      {"100", "einhundert"},
      {"101", "einhunderteine"},
      {"999", "neunhundertneunundneunzig"},
      {"00", ""},
  };
  for (const auto& [digits, words] : cases) {
    EXPECT_EQ(ThreeDigitWords(digits, "", "e"), words) << '"' << digits << '"';
  }
}

TEST(GroupWords, ScaleWithSingularOrPlural) {
  // After the digits come the connector, the ending for one, the singular and plural endings of
  // the scale word, and that word itself. "000" drops the whole group, scale word included.
  EXPECT_EQ(GroupWords("000", "", "e", "e", "en", "milliard"), "");
  EXPECT_EQ(GroupWords("001", "", "e", "e", "en", "milliard"), "einemilliarde");
  EXPECT_EQ(GroupWords("002", "", "e", "e", "en", "milliard"), "zweimilliarden");
  // A group ending in 01 takes the singular even above one hundred, here with an empty singular
  // ending for "million". "011" below ends in 1 too but takes the plural.
  EXPECT_EQ(GroupWords("101", "", "e", "", "en", "million"), "einhunderteinemillion");
  EXPECT_EQ(GroupWords("011", "", "e", "", "en", "million"), "elfmillionen");
  EXPECT_EQ(GroupWords("001", "", "", "", "", "tausend"), "eintausend");
  EXPECT_EQ(GroupWords("001", "und", "s", "", "", ""), "undeins");
}

}  // namespace
}  // namespace pavenzo
