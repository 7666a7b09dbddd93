#pragma once

#include "core/sheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What typing and pasting may put into an entry field. The window asks, these rules decide.
namespace pavenzo {

// The most characters typing puts into a field: "9.999.999,99" fills an amount, three digits a
// count. Texts that the program sets (a loaded file, a formatted amount) may be longer.
constexpr std::size_t MaxTypedLength(Column column) {
  return column == Column::Amount ? 12 : 3;
}

// One typed character: backspace (8), "," and "." and the digits in an amount; backspace and
// the digits in a count. Everything else, control characters included, is refused.
bool AmountKeyPress(char key);
bool CountKeyPress(char key);

// Whether typed text (UTF-8, one or more characters) goes into the field: each character must
// be one it takes, and the field, which keeps `kept` characters beside the selection that the
// text replaces, may not grow beyond its typed length. A backspace alone is always taken.
bool TakesTyping(Column column, std::string_view typed, std::size_t kept);

// A single-line field takes what comes before the first line end.
std::string_view FirstLine(std::string_view text);

// Shift+Insert: the clipboard's first line, unfiltered, cut to what the typed length leaves
// beside the `kept` characters.
std::string PastedText(Column column, std::string_view clipboard, std::size_t kept);

// The amount menu's paste: the clipboard's amount formatted as money ("1234,5" gives
// "1.234,50"), or nothing when the text is no valid amount.
std::optional<std::string> PastedAmount(std::string_view clipboard);

// The count menu's paste: the clipboard text unchanged when it reads as a count that fits the
// count field (0 to MaxFieldCount), otherwise nothing.
std::optional<std::string> PastedCount(std::string_view clipboard);

}  // namespace pavenzo
