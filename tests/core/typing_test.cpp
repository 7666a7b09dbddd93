/*
 * Checks which characters and pasted texts the amount and count fields accept. Typing is taken or
 * refused as a whole, Shift+Insert cuts the clipboard to fit without judging its characters, and
 * the menus paste only a valid value. Both typing and Shift+Insert measure the new text against
 * what stays in the field beside it, with at most 12 characters for an amount and 3 for a count.
 */
#include "core/typing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pavenzo {
namespace {

TEST(Typing, EachFieldTakesItsOwnCharacters) {
  struct Case {
    char key;
    bool amount;
    bool count;
  };
  const Case cases[] = {
      {'0', true, true},      {'9', true, true},
      {'\b', true, true},     {',', true, false},
      {'.', true, false},     {'a', false, false},
      {'-', false, false},    {' ', false, false},
      {'e', false, false},    {'\r', false, false},
      {'\x1b', false, false}, {'\x16', false, false},  // Ctrl+V as a character
  };
  for (const Case& c : cases) {
    // The key is printed as a number because several cases are control characters.
    EXPECT_EQ(AmountKeyPress(c.key), c.amount) << "amount, key " << int(c.key);
    EXPECT_EQ(CountKeyPress(c.key), c.count) << "count, key " << int(c.key);
  }
}

TEST(Typing, TypingStopsAtTheFieldsLength) {
  // `kept` is the length that stays beside the typed text. One digit beside 11 makes 12 and is
  // taken, but "12" beside 11 would make 13 and is refused whole. Backspace passes at any length,
  // or a full field could not be shortened.
  struct Case {
    Column column;
    std::string typed;
    std::size_t kept;
    bool taken;
  };
  const Case cases[] = {
      {Column::Amount, "1", 0, true},
      {Column::Amount, "1", 11, true},
      {Column::Amount, "1", 12, false},
      {Column::Amount, "1", 20, false},  // a longer text set by the program
      {Column::Amount, "\b", 12, true},
      {Column::Amount, "\b", 20, true},
      {Column::Amount, "12", 11, false},
      {Column::Amount, "1,5", 0, true},
      {Column::Amount, "1a", 0, false},
      {Column::Amount, "é", 0, false},
      {Column::Amount, "", 0, true},
      {Column::Count, "7", 2, true},
      {Column::Count, "7", 3, false},
      {Column::Count, "\b", 3, true},
      {Column::Count, ",", 0, false},
      {Column::Count, "123", 0, true},
      {Column::Count, "1234", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakesTyping(c.column, c.typed, c.kept), c.taken)
        << (c.column == Column::Amount ? "amount" : "count") << " typed \"" << c.typed
        << "\" beside " << c.kept;
  }
  EXPECT_EQ(MaxTypedLength(Column::Amount), 12u);
  EXPECT_EQ(MaxTypedLength(Column::Count), 3u);
}

TEST(Typing, ShiftInsertPastesTheFirstLineUpToTheLength) {
  // The first line is cut to the room left: beside 2 characters an amount has room for 10, so
  // "34567890123456" gives "3456789012". Where `kept` exceeds the maximum, as 15 does 12, the room
  // is zero; an unsigned subtraction would wrap to a huge length.
  struct Case {
    Column column;
    std::string clipboard;
    std::size_t kept;
    std::string pasted;
  };
  const Case cases[] = {
      {Column::Amount, "34567890123456\r\nrest", 2, "3456789012"},
      {Column::Amount, "1.234,50", 0, "1.234,50"},
      {Column::Amount, "abc", 0, "abc"},  // unfiltered
      {Column::Amount, "12\nx", 0, "12"},
      {Column::Amount, "\r\n5", 0, ""},
      {Column::Amount, "5", 12, ""},
      {Column::Amount, "5", 15, ""},
      {Column::Count, "x", 0, "x"},
      {Column::Count, "12345", 1, "12"},
      {Column::Count, "äöüß", 0, "äöü"},  // whole characters, never half of one
      {Column::Count, "", 0, ""},
      {Column::Count, "\x80\x80", 3, ""},  // broken UTF-8 is cut as well
      {Column::Count, "\x80\x80", 2, "\x80\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PastedText(c.column, c.clipboard, c.kept), c.pasted)
        << "clipboard \"" << c.clipboard << "\" beside " << c.kept;
  }
}

TEST(Typing, TheMenusPasteOnlyWhatTheFieldShows) {
  // A valid amount comes back in display form, with grouping and two decimals; nullopt means
  // nothing is pasted, which differs from pasting an empty text.
  const std::pair<std::string, std::optional<std::string>> amounts[] = {
      {"1234,5", "1.234,50"},
      {"0", "0,00"},
      {"12,345", std::nullopt},
      {"-5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"9.999.999,99", "9.999.999,99"},
  };
  for (const auto& [clipboard, pasted] : amounts) {
    EXPECT_EQ(PastedAmount(clipboard), pasted) << "amount from \"" << clipboard << '"';
  }
  // Counts are passed on unchanged, even with the spaces around " 7 ", but 1000 is beyond three
  // digits.
  const std::pair<std::string, std::optional<std::string>> counts[] = {
      {"999", "999"},       {"0", "0"},
      {" 7 ", " 7 "},       {"1000", std::nullopt},
      {"-5", std::nullopt}, {"1,5", std::nullopt},
      {"", std::nullopt},   {"abc", std::nullopt},
  };
  for (const auto& [clipboard, pasted] : counts) {
    EXPECT_EQ(PastedCount(clipboard), pasted) << "count from \"" << clipboard << '"';
  }
}

TEST(Typing, FirstLineEndsAtEitherLineEnd) {
  // Cutting at whichever line end comes first keeps the "\r" of a "\r\n" out of the field.
  EXPECT_EQ(FirstLine("a\r\nb"), "a");
  EXPECT_EQ(FirstLine("a\nb"), "a");
  EXPECT_EQ(FirstLine("a\rb"), "a");
  EXPECT_EQ(FirstLine("ab"), "ab");
}

}  // namespace
}  // namespace pavenzo
