/*
 * Converts cell coordinates to and from their spreadsheet names and stored numbers to German
 * notation. The functions share no state, and text that does not parse comes back as nothing or
 * unchanged instead of raising an error.
 */
#include "reports/workbook_cells.h"

#include <charconv>
#include <cmath>

namespace pavenzo {

std::string ColumnLetters(std::uint32_t column) {
  std::string letters;
  while (column > 0) {
    // The letters have no zero, hence the step down before each division: 28 becomes 27, giving
    // 'B' and a rest of 1, which gives 'A': "AB".
    --column;
    letters.insert(letters.begin(), static_cast<char>('A' + column % 26));
    column /= 26;
  }
  return letters;
}

std::optional<CellReference> ParseCellReference(std::string_view text) {
  std::size_t pos = 0;
  std::uint64_t column = 0;
  while (pos < text.size() && text[pos] >= 'A' && text[pos] <= 'Z') {
    column = column * 26 + static_cast<std::uint64_t>(text[pos] - 'A' + 1);
    // Checked at every letter, so a long text cannot overflow the number.
    if (column > MaxSheetColumns) return std::nullopt;
    ++pos;
  }
  std::uint64_t row = 0;
  const std::size_t digits = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    row = row * 10 + static_cast<std::uint64_t>(text[pos] - '0');
    if (row > MaxSheetRows) return std::nullopt;
    ++pos;
  }
  // Refuses "B", "3", "B0" and "B3x".
  if (column == 0 || pos == digits || pos != text.size() || row == 0) return std::nullopt;
  return CellReference{static_cast<std::uint32_t>(column), row};
}

std::string CellPlace(std::uint64_t row, std::uint32_t column) {
  return "Zeile " + std::to_string(row) + ", Spalte " + ColumnLetters(column) + ": ";
}

std::string GermanNumberText(std::string_view stored) {
  double value = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  if (error != std::errc() || end != stored.data() + stored.size() || !std::isfinite(value)) {
    return std::string(stored);
  }
  // Beyond 15 digits a double holds no cents; written in full it is refused as too large.
  char text[400];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 9);
  if (written.ec != std::errc()) return std::string(stored);
  std::string german(text, written.ptr);
  const std::size_t point = german.find('.');
  if (point != std::string::npos) {
    std::size_t last = german.find_last_not_of('0');
    // "3.000000000" loses its point too and gives "3"; "1234.500000000" gives "1234,5".
    if (last == point) --last;
    german.erase(last + 1);
    if (german.size() > point) german[point] = ',';
  }
  // A tiny negative value rounds to "-0".
  if (german == "-0") german = "0";
  return german;
}

}  // namespace pavenzo
