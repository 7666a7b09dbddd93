#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavenzo {

// The largest sheet that Excel and LibreOffice show.
inline constexpr std::uint64_t MaxSheetRows = 1'048'576;
inline constexpr std::uint32_t MaxSheetColumns = 16'384;

// One cell as the persons list reads it: its column (from 1) and its value as text.
struct SheetCell {
  std::uint32_t column = 0;
  std::string text;
};

// Where a sheet's rows go as a reader finds them.
class SheetRowSink {
 public:
  virtual ~SheetRowSink() = default;
  // Row `row` (from 1), `repeat` times in a row, with its cells in the order of their columns.
  // True where the sink would like the reading paused while it hands on what it has.
  virtual bool Row(std::uint64_t row, const std::vector<SheetCell>& cells,
                   std::uint64_t repeat) = 0;
};

// One sheet of a workbook, read piece by piece.
class SheetReader {
 public:
  virtual ~SheetReader() = default;
  // Reads on, handing complete rows to the sink, until the sink asks for a pause or the sheet
  // ends; false once it has ended.
  virtual bool Read(SheetRowSink& sink) = 0;
};

// "A", "Z", "AA", as the spreadsheet names column 1, 26, 27.
std::string ColumnLetters(std::uint32_t column);

// "B3" read as column 2, row 3; nothing for a reference that is none.
struct CellReference {
  std::uint32_t column;
  std::uint64_t row;
};
std::optional<CellReference> ParseCellReference(std::string_view text);

// "Zeile 3, Spalte B: ", as a message names a cell.
std::string CellPlace(std::uint64_t row, std::uint32_t column);

// A stored number as German notation: "1234.56" gives "1234,56", "3" gives "3". Binary noise
// beyond the ninth decimal is rounded away, nothing before it, so a value that is no whole
// number of cents keeps its third decimal and the amount's rules refuse it. A text that is no
// number stays as it is.
std::string GermanNumberText(std::string_view stored);

}  // namespace pavenzo
