/*
 * Reads one table out of an OpenDocument spreadsheet's content.xml. XmlPartReader sends element
 * events to ContentHandler, which collects a cell's attributes and text, decides its value at the
 * cell's end tag and hands the row to the sink at the row's end tag. When the sink asks for a
 * stop, the parser is paused and the next Read goes on from there, with row and column counts kept
 * in the handler. The chosen table's end tag ends the parsing.
 */
#include "reports/workbook_ods.h"

#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#include "reports/workbook_sheet_names.h"
#include "reports/workbook_xml.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace pavenzo {
namespace {

constexpr std::string_view SpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
// Bounds what Append collects for one cell; 1 << 20 is 1,048,576 bytes.
constexpr std::size_t MaxCellBytes = 1 << 20;

// A count of repeated rows, cells or spaces; 1 where none is given.
std::uint64_t RepeatOf(const char* text) {
  if (text == nullptr) return 1;
  std::uint64_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  // A count beyond 64 bits becomes the largest value instead of wrapping. The callers compare it
  // with their own limits before they act on it.
  if (error == std::errc::result_out_of_range) return UINT64_MAX;
  // from_chars stops at the first character that is no digit, so "3x" leaves stop short of end and
  // is refused. Zero is refused as well.
  if (error != std::errc() || stop != end || value == 0) {
    throw WorkbookUnreadable("Die Arbeitsmappe ist beschädigt");
  }
  return value;
}

std::string_view Or(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

class ContentHandler : public XmlHandler {
 public:
  explicit ContentHandler(std::string sheet) : sheet_(std::move(sheet)) {}

  // The tables passed over before the match. The list is complete only when no table matched,
  // which is when Read puts it into the error message.
  std::vector<std::string> names;
  bool found = false;

  void Attach(XmlPartReader& reader, SheetRowSink& sink) {
    reader_ = &reader;
    sink_ = &sink;
  }

  void Start(std::string_view name, const char** attributes) override {
    if (name == "table" && !found) {
      const std::string tableName(Or(AttributeOf(attributes, "name")));
      if (sheet_.empty() || tableName == sheet_) {
        found = true;
        inTable_ = true;
      } else {
        names.push_back(tableName);
      }
      return;
    }
    // Rows and cells of tables that were not chosen end here and leave no state behind.
    if (!inTable_) return;
    if (name == "table-row") {
      rowRepeat_ = RepeatOf(AttributeOf(attributes, "number-rows-repeated"));
      cells_.clear();
      column_ = 0;
    } else if (name == "table-cell" || name == "covered-table-cell") {
      StartCell(attributes);
    } else if (inCell_) {
      StartInCell(name, attributes);
    }
  }

  void End(std::string_view name) override {
    if (!inTable_) return;
    if (name == "table") {
      inTable_ = false;
      reader_->Finish();
    } else if (name == "table-row") {
      EndRow();
    } else if (name == "table-cell" || name == "covered-table-cell") {
      EndCell();
    } else if (name == "annotation") {
      --annotation_;
    } else if (name == "p" || name == "h") {
      --paragraph_;
    }
  }

  void Text(std::string_view text) override {
    if (inCell_ && annotation_ == 0 && paragraph_ > 0) Append(text);
  }

 private:
  void StartCell(const char** attributes) {
    columnRepeat_ = RepeatOf(AttributeOf(attributes, "number-columns-repeated"));
    type_ = Or(AttributeOf(attributes, "value-type"));
    const char* value = AttributeOf(attributes, "value");
    // Each type keeps its value in an attribute of its own. Where that attribute is absent, value
    // is null and CellText falls back on the text collected from the paragraphs.
    if (type_ == "date") value = AttributeOf(attributes, "date-value");
    if (type_ == "time") value = AttributeOf(attributes, "time-value");
    if (type_ == "boolean") value = AttributeOf(attributes, "boolean-value");
    if (type_ == "string") value = AttributeOf(attributes, "string-value");
    hasValue_ = value != nullptr;
    value_ = Or(value);
    hasFormula_ = AttributeOf(attributes, "formula") != nullptr;
    text_.clear();
    paragraphs_ = 0;
    inCell_ = true;
  }

  void StartInCell(std::string_view name, const char** attributes) {
    if (name == "annotation") {
      ++annotation_;
    } else if (annotation_ > 0) {
      return;
    } else if (name == "p" || name == "h") {
      // Only the second and later paragraphs get a line break in front: "A" and "B" become "A\nB",
      // with none at either end.
      if (paragraphs_++ > 0) Append("\n");
      ++paragraph_;
    } else if (name == "s" && paragraph_ > 0) {
      const std::uint64_t spaces = RepeatOf(AttributeOf(attributes, "c"));
      // This must come before the string is built, since RepeatOf can return UINT64_MAX and the
      // spaces would be allocated at once.
      if (spaces > MaxCellBytes) TooLong();
      Append(std::string(static_cast<std::size_t>(spaces), ' '));
    } else if (name == "tab" && paragraph_ > 0) {
      Append("\t");
    } else if (name == "line-break" && paragraph_ > 0) {
      Append("\n");
    }
  }

  void Append(std::string_view text) {
    if (text_.size() + text.size() > MaxCellBytes) TooLong();
    text_.append(text);
  }

  [[noreturn]] void TooLong() const {
    throw PersonsListError("Zeile " + std::to_string(row_) + ": länger als 1 MiB");
  }

  std::string CellText() {
    const bool numeric = type_ == "float" || type_ == "percentage" || type_ == "currency";
    // A formula with no type, or with a numeric type and no number, has no result to read. A
    // formula of type string with empty text is accepted as an empty cell.
    if (hasFormula_ && (type_.empty() || (numeric && !hasValue_))) {
      throw PersonsListError(CellPlace(row_, static_cast<std::uint32_t>(column_ + 1)) +
                             "Die Formel hat keinen gespeicherten Wert; bitte in der "
                             "Tabellenkalkulation neu berechnen und speichern");
    }
    // The stored number is used rather than the displayed paragraph, which the cell's format may
    // have rounded.
    if (numeric && hasValue_) return GermanNumberText(value_);
    if (type_ == "boolean" && hasValue_) return value_ == "true" ? "WAHR" : "FALSCH";
    if (hasValue_) return value_;
    return std::move(text_);
  }

  void EndCell() {
    inCell_ = false;
    annotation_ = 0;
    paragraph_ = 0;
    const std::string text = CellText();
    // Empty cells only move the column on, however often they repeat, so filler up to the sheet's
    // edge neither costs memory nor meets the column limit. With column_ 2, a repeat of 3 and the
    // text "x", the loop adds columns 3, 4 and 5, and column_ becomes 5.
    if (!text.empty()) {
      for (std::uint64_t i = 0; i < columnRepeat_; ++i) {
        if (column_ + i + 1 > MaxSheetColumns) {
          throw WorkbookUnreadable("Die Tabelle reicht über 16.384 Spalten hinaus");
        }
        cells_.push_back({static_cast<std::uint32_t>(column_ + i + 1), text});
      }
    }
    // The sum stops at UINT64_MAX; if it wrapped, later cells would land in low columns again.
    column_ = columnRepeat_ > UINT64_MAX - column_ ? UINT64_MAX : column_ + columnRepeat_;
  }

  void EndRow() {
    // As with columns, the limit applies to rows with content only; empty repeated rows just
    // advance the number.
    if (!cells_.empty()) {
      // Testing row_ first keeps the subtraction from wrapping. At row_ equal to MaxSheetRows, a
      // repeat of 1 still fits and 2 does not.
      if (row_ > MaxSheetRows || rowRepeat_ > MaxSheetRows - row_ + 1) {
        throw WorkbookUnreadable("Die Tabelle reicht über 1.048.576 Zeilen hinaus");
      }
      // A repeated row is handed over once, with its count. The pause takes effect after this
      // callback, so row_ is still advanced below.
      if (sink_->Row(row_, cells_, rowRepeat_)) reader_->Pause();
    }
    row_ = rowRepeat_ > UINT64_MAX - row_ ? UINT64_MAX : row_ + rowRepeat_;
  }

  std::string sheet_;
  XmlPartReader* reader_ = nullptr;
  SheetRowSink* sink_ = nullptr;
  bool inTable_ = false;
  std::vector<SheetCell> cells_;
  // Number of the current row, counted from 1; for a repeated row, the first of its block.
  std::uint64_t row_ = 1;
  std::uint64_t rowRepeat_ = 1;
  // Columns already passed in this row, so the current cell's number is column_ + 1.
  std::uint64_t column_ = 0;
  std::uint64_t columnRepeat_ = 1;
  std::string type_;
  std::string value_;
  std::string text_;
  bool hasValue_ = false;
  bool hasFormula_ = false;
  bool inCell_ = false;
  int annotation_ = 0;
  int paragraph_ = 0;
  int paragraphs_ = 0;
};

class OdsSheetReader : public SheetReader {
 public:
  OdsSheetReader(WorkbookPart part, std::string sheet)
      : handler_(sheet), reader_(std::move(part), handler_), sheet_(std::move(sheet)) {}

  bool Read(SheetRowSink& sink) override {
    handler_.Attach(reader_, sink);
    const bool more = reader_.Parse();
    // The table can be called missing only once the whole part has been parsed without a match; a
    // pause comes from a row inside the found table.
    if (!more && !handler_.found) {
      if (sheet_.empty()) throw WorkbookUnreadable("Die Arbeitsmappe hat kein Tabellenblatt");
      throw PersonsListError(MissingSheetMessage(sheet_, handler_.names));
    }
    return more;
  }

 private:
  // Must stay declared before reader_, which is constructed with a reference to it.
  ContentHandler handler_;
  XmlPartReader reader_;
  std::string sheet_;
};

}  // namespace

bool IsOdsWorkbook(const WorkbookArchive& archive) {
  if (!archive.Has("mimetype") || !archive.Has("content.xml")) return false;
  const std::string type = archive.ReadSmall("mimetype", 200);
  // Compares the beginning only, so a trailing line break or the "-template" ending also passes.
  return type.rfind(SpreadsheetType, 0) == 0;
}

std::unique_ptr<SheetReader> ReadOdsSheet(const WorkbookArchive& archive,
                                          const std::string& sheet) {
  // An encrypted document keeps its manifest readable and says so there.
  if (archive.Has("META-INF/manifest.xml") &&
      archive.ReadSmall("META-INF/manifest.xml").find("encryption-data") != std::string::npos) {
    throw WorkbookUnreadable(
        "Die Arbeitsmappe ist mit einem Kennwort verschlüsselt; bitte ohne Kennwort speichern");
  }
  return std::make_unique<OdsSheetReader>(archive.Open("content.xml"), sheet);
}

}  // namespace pavenzo
