#include "core/typing.h"

#include "core/amount.h"
#include "core/german_number.h"

namespace pavenzo {
namespace {

constexpr char Backspace = '\b';

bool IsDigit(char key) {
  return key >= '0' && key <= '9';
}

bool Takes(Column column, char key) {
  return column == Column::Amount ? AmountKeyPress(key) : CountKeyPress(key);
}

// Where the first `characters` characters of UTF-8 text end, in bytes.
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  while (end < text.size()) {
    // A continuation byte belongs to the character before it; a stray one at the start counts
    // as a character of its own.
    const bool starts = end == 0 || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    if (starts && characters-- == 0) break;
    ++end;
  }
  return end;
}

}  // namespace

bool AmountKeyPress(char key) {
  return key == Backspace || key == ',' || key == '.' || IsDigit(key);
}

bool CountKeyPress(char key) {
  return key == Backspace || IsDigit(key);
}

bool TakesTyping(Column column, std::string_view typed, std::size_t kept) {
  // Every character taken is ASCII, so a byte of a longer character refuses the text.
  for (char key : typed) {
    if (!Takes(column, key)) return false;
  }
  if (typed == std::string_view(&Backspace, 1)) return true;
  return kept + typed.size() <= MaxTypedLength(column);
}

std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

std::string PastedText(Column column, std::string_view clipboard, std::size_t kept) {
  const std::size_t room = kept < MaxTypedLength(column) ? MaxTypedLength(column) - kept : 0;
  const std::string_view line = FirstLine(clipboard);
  return std::string(line.substr(0, PrefixBytes(line, room)));
}

std::optional<std::string> PastedAmount(std::string_view clipboard) {
  const double value = ParseAmount(clipboard);
  if (value < 0) return std::nullopt;
  return FormatMoney(value);
}

std::optional<std::string> PastedCount(std::string_view clipboard) {
  const std::optional<std::int64_t> count = ParseCount(clipboard);
  if (!count || *count > MaxFieldCount) return std::nullopt;
  return std::string(clipboard);
}

}  // namespace pavenzo
