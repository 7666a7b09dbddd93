/*
 * Finds a sheet in an Office Open XML archive by following its relationships, then streams its
 * rows. ReadXlsxSheet goes from the root relationships to the workbook part, picks a sheet entry
 * and turns its relationship id into a part name. The shared strings are parsed completely before
 * the sheet is read, because cells refer to them by index. SheetHandler then gathers each row for
 * the sink; when the sink asks for a stop, Read returns and the next call continues from the
 * handler's kept state.
 */
#include "reports/workbook_xlsx.h"

#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#include "reports/workbook_sheet_names.h"
#include "reports/workbook_xml.h"

#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

namespace pavenzo {
namespace {

const char* const Damaged = "Die Arbeitsmappe ist beschädigt";
// A cell of a persons list holds a name or a number; the persons list stops at the same length.
constexpr std::size_t MaxCellBytes = 1 << 20;

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Keeps the trailing slash, so names can be joined directly: "xl/workbook.xml" gives "xl/", and a
// part at the root gives an empty string.
std::string FolderOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship's target as a part name: relative to the folder of the part that names it,
// or from the root where it starts with "/".
std::string ResolvedTarget(const std::string& folder, std::string_view target) {
  std::string path =
      target.substr(0, 1) == "/" ? std::string(target.substr(1)) : folder + std::string(target);
  // Rebuilds the path segment by segment, since archive entries are looked up by their plain
  // names. Folder "xl/" with target "../custom/./a.xml" gives "custom/a.xml"; a ".." at the root
  // has nothing to remove and is ignored.
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    // find returns npos after the last slash; min turns that into the path's end, so the last
    // segment is taken and start then passes the size, which ends the loop.
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, slash - start);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = slash + 1;
  }
  std::string resolved;
  for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

void ParseSmall(const WorkbookArchive& archive, const std::string& name, XmlHandler& handler) {
  XmlPartReader reader(archive.Open(name), handler);
  reader.ParseAll();
}

struct Relationship {
  std::string id;
  std::string type;
  std::string target;
};

class RelationshipsHandler : public XmlHandler {
 public:
  std::vector<Relationship> found;
  void Start(std::string_view name, const char** attributes) override {
    if (name != "Relationship") return;
    const char* id = AttributeOf(attributes, "Id");
    const char* type = AttributeOf(attributes, "Type");
    const char* target = AttributeOf(attributes, "Target");
    // An entry lacking one of the three is skipped, not refused; if it was the chosen sheet's,
    // ReadXlsxSheet finds no part and raises the error.
    if (id && type && target) found.push_back({id, type, target});
  }
  void End(std::string_view) override {}
  void Text(std::string_view) override {}
};

std::vector<Relationship> RelationshipsOf(const WorkbookArchive& archive, const std::string& part) {
  const std::string folder = FolderOf(part);
  // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels". An empty part name
  // gives "_rels/.rels", the package's own.
  const std::string rels = folder + "_rels/" + part.substr(folder.size()) + ".rels";
  RelationshipsHandler handler;
  // A part without a relationships file simply has none, and the result is empty.
  if (archive.Has(rels)) ParseSmall(archive, rels, handler);
  for (Relationship& relationship : handler.found) {
    relationship.target = ResolvedTarget(folder, relationship.target);
  }
  return handler.found;
}

struct SheetEntry {
  std::string name;
  std::string relationship;
  bool hidden = false;
};

class WorkbookHandler : public XmlHandler {
 public:
  std::vector<SheetEntry> sheets;
  void Start(std::string_view name, const char** attributes) override {
    if (name != "sheet") return;
    const char* sheetName = AttributeOf(attributes, "name");
    // AttributeOf ignores the namespace prefix, so "id" finds r:id; sheetId is a different local
    // name and is not mistaken for it.
    const char* id = AttributeOf(attributes, "id");
    const char* state = AttributeOf(attributes, "state");
    if (!sheetName || !id) throw WorkbookUnreadable(Damaged);
    // An absent state means visible; any value other than "visible", such as "hidden" or
    // "veryHidden", counts as hidden.
    sheets.push_back({sheetName, id, state != nullptr && std::strcmp(state, "visible") != 0});
  }
  void End(std::string_view) override {}
  void Text(std::string_view) override {}
};

// The workbook's shared strings, kept end to end in one text: a million names cost their bytes
// and an index each, not a string object each.
class SharedStrings {
 public:
  void Add(std::string_view text) {
    texts_.append(text);
    ends_.push_back(texts_.size());
  }
  std::size_t Size() const { return ends_.size(); }
  // The index must be below Size(), which the caller checks. "Anna" and "Bo" are stored as
  // "AnnaBo" with ends 4 and 6, so At(1) starts at 4 and takes 2 bytes. A later Add may move the
  // text and invalidate the view.
  std::string_view At(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(texts_).substr(begin, ends_[index] - begin);
  }

 private:
  std::string texts_;
  std::vector<std::size_t> ends_;
};

// The texts of <si> entries: runs joined, phonetic guides left out.
class SharedStringsHandler : public XmlHandler {
 public:
  SharedStrings strings;
  void Start(std::string_view name, const char**) override {
    if (name == "si") {
      current_.clear();
      inItem_ = true;
    } else if (name == "rPh") {
      ++phonetic_;
    } else if (name == "t") {
      inText_ = inItem_ && phonetic_ == 0;
    }
  }
  void End(std::string_view name) override {
    if (name == "si") {
      // An empty entry is added too: cells refer to strings by position, and leaving one out would
      // shift all that follow.
      strings.Add(current_);
      current_.clear();
      inItem_ = false;
    } else if (name == "rPh") {
      --phonetic_;
    } else if (name == "t") {
      inText_ = false;
    }
  }
  void Text(std::string_view text) override {
    if (!inText_) return;
    // The limit holds for one entry, as current_ is cleared at each <si>.
    if (current_.size() + text.size() > MaxCellBytes) throw WorkbookUnreadable(Damaged);
    current_.append(text);
  }

 private:
  std::string current_;
  bool inItem_ = false;
  bool inText_ = false;
  int phonetic_ = 0;
};

// Accepts only plain decimal digits from 1 to largest. Overflow, trailing characters and zero all
// count as damage.
std::uint64_t NumberOf(const char* text, std::uint64_t largest) {
  std::uint64_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc() || stop != end || value == 0 || value > largest) {
    throw WorkbookUnreadable(Damaged);
  }
  return value;
}

// The cells of <sheetData>, row by row, with the values as stored.
class SheetHandler : public XmlHandler {
 public:
  explicit SheetHandler(SharedStrings shared) : shared_(std::move(shared)) {}

  void Attach(XmlPartReader& reader, SheetRowSink& sink) {
    reader_ = &reader;
    sink_ = &sink;
  }

  void Start(std::string_view name, const char** attributes) override {
    if (name == "row") {
      StartRow(attributes);
    } else if (name == "c" && inRow_) {
      // The row flag keeps a cell outside a row from being stored under a stale row number.
      StartCell(attributes);
    } else if (inCell_) {
      StartInCell(name);
    }
  }

  void End(std::string_view name) override {
    if (name == "c" && inCell_) {
      inCell_ = false;
      TakeCell();
    } else if (name == "row" && inRow_) {
      inRow_ = false;
      // Recorded for empty rows as well, so that a following row without a number is counted
      // correctly.
      lastRow_ = row_;
      // Empty rows are not handed over; the sink can tell the gap from the next row's number. The
      // format has no repeated rows, so the count is 1.
      if (!cells_.empty() && sink_->Row(row_, cells_, 1)) reader_->Pause();
    } else if (name == "sheetData") {
      // Whatever follows the cells in the part is left unparsed.
      reader_->Finish();
    } else if (name == "v") {
      inValue_ = false;
    } else if (name == "is") {
      inInline_ = false;
    } else if (name == "rPh") {
      --phonetic_;
    } else if (name == "t") {
      inText_ = false;
    }
  }

  void Text(std::string_view text) override {
    if (!inValue_ && !inText_) return;
    if (value_.size() + text.size() > MaxCellBytes) {
      throw PersonsListError("Zeile " + std::to_string(row_) + ": länger als 1 MiB");
    }
    // The parser may deliver one text in several pieces, so they are appended; StartCell empties
    // value_ for the next cell.
    value_.append(text);
  }

 private:
  void StartRow(const char** attributes) {
    const char* r = AttributeOf(attributes, "r");
    // The row number is optional and then follows the last row: after row 5, a row without one is
    // 6.
    const std::uint64_t row = r ? NumberOf(r, MaxSheetRows) : lastRow_ + 1;
    // Rows must strictly ascend, so a repeated or earlier number is refused. The upper bound is
    // tested again because lastRow_ + 1 has not passed through NumberOf.
    if (row <= lastRow_ || row > MaxSheetRows) throw WorkbookUnreadable(Damaged);
    row_ = row;
    cells_.clear();
    column_ = 0;
    inRow_ = true;
  }

  void StartCell(const char** attributes) {
    const char* r = AttributeOf(attributes, "r");
    std::uint32_t column = column_ + 1;
    if (r != nullptr) {
      const std::optional<CellReference> reference = ParseCellReference(r);
      if (!reference) throw WorkbookUnreadable(Damaged);
      // Only the column of the reference is used; the row is the one StartRow set.
      column = reference->column;
    }
    // The same rule within a row: after column C (3), a cell without a reference is 4, and another
    // C is refused.
    if (column <= column_ || column > MaxSheetColumns) throw WorkbookUnreadable(Damaged);
    column_ = column;
    const char* type = AttributeOf(attributes, "t");
    // The format's default for a cell without a type is a number.
    type_ = type ? type : "n";
    value_.clear();
    hasValue_ = false;
    hasFormula_ = false;
    inCell_ = true;
  }

  void StartInCell(std::string_view name) {
    if (name == "v") {
      inValue_ = true;
      // Set by the element itself, not by its text, so TakeCell can tell an empty stored value
      // from none at all. An empty result is valid for a text formula.
      hasValue_ = true;
    } else if (name == "f") {
      hasFormula_ = true;
    } else if (name == "is") {
      inInline_ = true;
      hasValue_ = true;
    } else if (name == "rPh") {
      ++phonetic_;
    } else if (name == "t") {
      inText_ = inInline_ && phonetic_ == 0;
    }
  }

  void TakeCell() {
    // A number is never stored empty; openpyxl and others write an empty value for a formula
    // that was never calculated.
    if (hasFormula_ && (!hasValue_ || (value_.empty() && type_ == "n"))) {
      throw PersonsListError(CellPlace(row_, column_) +
                             "Die Formel hat keinen gespeicherten Wert; bitte in der "
                             "Tabellenkalkulation neu berechnen und speichern");
    }
    // A cell without a value, for example one that is only formatted, has already moved column_ on
    // and needs nothing more.
    if (!hasValue_) return;
    std::string text;
    if (type_ == "s") {
      std::size_t index = 0;
      const char* end = value_.data() + value_.size();
      const auto [stop, error] = std::from_chars(value_.data(), end, index);
      // Shared string indexes start at 0, so zero is valid here, unlike in NumberOf. An empty
      // value fails in from_chars, and an index equal to Size() is already one too far.
      if (error != std::errc() || stop != end || index >= shared_.Size()) {
        throw WorkbookUnreadable(Damaged);
      }
      text = shared_.At(index);
    } else if (type_ == "b") {
      text = value_ == "1" ? "WAHR" : "FALSCH";
    } else if (type_ == "n") {
      text = GermanNumberText(value_);
    } else {
      // Formula texts, inline strings and the other types are taken as stored.
      text = std::move(value_);
    }
    if (!text.empty()) cells_.push_back({column_, std::move(text)});
  }

  SharedStrings shared_;
  XmlPartReader* reader_ = nullptr;
  SheetRowSink* sink_ = nullptr;
  std::vector<SheetCell> cells_;
  std::uint64_t row_ = 0;
  // The last finished row; 0 before the first, so that row 1 passes the ascending check.
  std::uint64_t lastRow_ = 0;
  // The last column seen in this row, counted from 1; 0 before its first cell.
  std::uint32_t column_ = 0;
  std::string type_;
  std::string value_;
  bool inRow_ = false;
  bool inCell_ = false;
  bool inValue_ = false;
  bool inInline_ = false;
  bool inText_ = false;
  bool hasValue_ = false;
  bool hasFormula_ = false;
  int phonetic_ = 0;
};

class XlsxSheetReader : public SheetReader {
 public:
  XlsxSheetReader(WorkbookPart part, SharedStrings shared)
      : handler_(std::move(shared)), reader_(std::move(part), handler_) {}

  bool Read(SheetRowSink& sink) override {
    // Attached anew for every call, since each may bring another sink.
    handler_.Attach(reader_, sink);
    return reader_.Parse();
  }

 private:
  // Declared before reader_, which holds a reference to it.
  SheetHandler handler_;
  XmlPartReader reader_;
};

std::string OfficeDocument(const WorkbookArchive& archive) {
  for (const Relationship& relationship : RelationshipsOf(archive, "")) {
    // Only the ending is compared, because strict and transitional workbooks put different
    // prefixes before it.
    if (EndsWith(relationship.type, "/officeDocument")) return relationship.target;
  }
  // The customary place, used when no relationship names one; the caller checks that the part
  // exists.
  return "xl/workbook.xml";
}

}  // namespace

bool IsXlsxWorkbook(const WorkbookArchive& archive) {
  return archive.Has("[Content_Types].xml") &&
         (archive.Has("xl/workbook.xml") || archive.Has("_rels/.rels"));
}

std::unique_ptr<SheetReader> ReadXlsxSheet(const WorkbookArchive& archive,
                                           const std::string& sheet) {
  const std::string workbook = OfficeDocument(archive);
  if (!archive.Has(workbook)) throw WorkbookUnreadable(Damaged);
  WorkbookHandler sheets;
  ParseSmall(archive, workbook, sheets);
  const std::vector<Relationship> relationships = RelationshipsOf(archive, workbook);

  // Points into sheets.sheets, which must not change while chosen is in use.
  const SheetEntry* chosen = nullptr;
  std::vector<std::string> names;
  for (const SheetEntry& entry : sheets.sheets) {
    names.push_back(entry.name);
    // A hidden sheet is never the default, but it can be chosen by its name.
    const bool fits = sheet.empty() ? !entry.hidden : entry.name == sheet;
    // The first match wins. The loop runs on so that names is complete for the error message.
    if (fits && chosen == nullptr) chosen = &entry;
  }
  if (chosen == nullptr) {
    if (sheet.empty())
      throw WorkbookUnreadable("Die Arbeitsmappe hat kein sichtbares Tabellenblatt");
    throw PersonsListError(MissingSheetMessage(sheet, names));
  }

  std::string sheetPart;
  std::string sharedPart;
  for (const Relationship& relationship : relationships) {
    if (relationship.id == chosen->relationship) sheetPart = relationship.target;
    // The sheet is matched by id, the shared strings by type, since no sheet entry refers to them.
    if (EndsWith(relationship.type, "/sharedStrings")) sharedPart = relationship.target;
  }
  if (sheetPart.empty() || !archive.Has(sheetPart)) throw WorkbookUnreadable(Damaged);
  SharedStringsHandler shared;
  // A workbook without shared strings is valid. The table then stays empty, and a cell that refers
  // to it is refused in TakeCell.
  if (!sharedPart.empty() && archive.Has(sharedPart)) ParseSmall(archive, sharedPart, shared);
  return std::make_unique<XlsxSheetReader>(archive.Open(sheetPart), std::move(shared.strings));
}

}  // namespace pavenzo
