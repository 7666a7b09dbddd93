#pragma once

#include "core/payroll.h"

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pavenzo {

// A line of a persons list that cannot be used; the German message names the line and the field.
class PersonsListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of the list could not be read to their end.
class PersonsListUnreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A part of a list read on its own met what only a reader from the list's start may judge: a
// zero amount, which is refused or not by what the rest of the list pays. (A quote needs no
// such care: where a cut falls inside a quoted field, the part before it ends in a quote left
// open, which it refuses.)
class PersonsListPartUnsure : public std::exception {
 public:
  const char* what() const noexcept override { return "persons list part unsure"; }
};

// What the start of a list says about all its lines: their separator, their encoding and the
// places of the columns.
struct PersonsListLayout {
  char separator = ';';
  bool utf8Only = false;
  std::size_t nameColumn = 0;
  std::size_t amountColumn = 1;
  std::size_t countColumn = 2;
  bool hasCountColumn = true;
  // NoColumn where the list has none.
  std::size_t numberColumn = NoColumn;
  std::size_t departmentColumn = NoColumn;
  static constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);
};

// Reads a persons list as spreadsheets save it, one line at a time, so any number of lines fits
// in the same memory: separator ";", tab or "," (whichever the first line holds, in that order),
// quoted fields that may hold the separator, doubled quotes and line ends, CR LF or LF. With a
// UTF-8 BOM the list is UTF-8; without one each line is UTF-8 where its bytes are, else
// Windows-1252. The columns are name, amount and an optional count, or as a first line of
// "Name", "Betrag", "Anzahl" (or "name", "amount", "count") names them in any order. Such a
// header may also name "Personalnummer" ("Nr", "Pers.-Nr.") and "Abteilung" ("Kostenstelle"),
// which each payee then carries; other named columns are left alone.
//
// A stream marked with MarkAsSheetRows holds a sheet's rows as such lines; messages then name a
// field's place as the sheet shows it, by its column's letter ("Zeile 3, Spalte B (Betrag)").
class PersonsListReader {
 public:
  explicit PersonsListReader(std::istream& bytes);
  // A later part of a list whose start gave `layout`, from the start of a line on; its lines
  // are numbered from 1. Raises PersonsListPartUnsure where the part cannot be judged alone.
  PersonsListReader(std::istream& bytes, const PersonsListLayout& layout);

  // Reads up to the first line that holds anything and takes it for the header if it is one;
  // false when the list ends before. The layout is known after it.
  bool ReadStart();
  PersonsListLayout Layout() const;
  // From here on the reader raises PersonsListPartUnsure as a later part's does, for a reader of
  // the first part.
  void ReadAsPart() { asPart_ = true; }
  // Lines read so far, empty ones too.
  std::uint64_t Lines() const { return line_; }

  // The next line that holds anything; false at the end of the list. Raises PersonsListError
  // for a line that cannot be used and PersonsListUnreadable for a read error.
  bool Next(Payee& payee);

 private:
  enum class Role { Name, Amount, Count, Number, Department };
  enum class Split { Done, NeedMore };
  enum class Kind : unsigned char { Plain, Separator, Stop };
  struct FieldSpan {
    std::size_t start;  // in the line as read
    std::size_t begin;
    std::size_t size;
    bool unquoted;  // in the scratch text, where doubled quotes became one
  };

  void ClassifyBytes();
  bool LineIsEmpty() const;
  bool ReadMore();
  void CheckUtf8();
  bool ReadRecord();
  std::uint64_t StopsAt(const char* p) const;
  bool ReadPlainRecord();
  Split SplitLine(const char* data, std::size_t start, std::size_t size, bool final,
                  std::size_t& lineEnd, std::size_t& next);
  std::size_t QuotedField(const char* data, std::size_t start, std::size_t size, bool final,
                          FieldSpan& span);
  void ResolveFields(const char* data);
  void DecodeLine(std::string_view raw);
  void DetectSeparator();
  bool TakeHeader();
  std::string_view Field(std::size_t index) const;
  std::string ColumnName(std::size_t index) const;
  std::string At(std::uint64_t line, std::size_t column) const;
  void CheckText(std::string_view text, std::size_t column) const;
  void TakeExtras(Payee& payee) const;
  std::int64_t AmountOf(std::string_view text);

  std::istream& bytes_;
  bool sheetRows_ = false;
  std::vector<char> buffer_;
  std::size_t block_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  // The bytes from `pos_` up to here are whole UTF-8 characters.
  std::size_t utf8Until_ = 0;
  char separator_ = ';';
  Kind kinds_[256] = {};
  bool utf8Only_ = false;
  bool headerChecked_ = false;
  // The first line with anything in it, read by ReadStart and not yet handed out.
  bool startPending_ = false;
  bool asPart_ = false;
  std::uint64_t line_ = 0;
  // The fields of the current line: where they stand, then as text.
  std::vector<FieldSpan> spans_;
  std::vector<std::string_view> fields_;
  std::string unquoted_;
  std::string decoded_;
  bool lineIsWindows1252_ = false;
  // Neither a zero byte nor a quote nor Windows-1252 in the line: its name needs no check.
  bool linePlain_ = false;
  std::size_t nameColumn_ = 0;
  std::size_t amountColumn_ = 1;
  std::size_t countColumn_ = 2;
  bool hasCountColumn_ = true;
  std::size_t numberColumn_ = PersonsListLayout::NoColumn;
  std::size_t departmentColumn_ = PersonsListLayout::NoColumn;
  // A zero amount pays nothing; it is refused once the list shows that it pays something.
  std::uint64_t firstZeroLine_ = 0;
  std::string firstZeroText_;
  bool paysSomething_ = false;
};

void MarkAsSheetRows(std::ios_base& stream);

}  // namespace pavenzo
