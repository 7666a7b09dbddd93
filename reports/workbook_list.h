#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace pavenzo {

// The bytes that the persons list reader reads from a list given as `raw`: a CSV list's own
// bytes, or, where its content is a workbook's (an .xlsx or .xlsm zip, an .ods zip), the rows
// of one of its sheets written as such a list, line for line as the sheet numbers its rows, so
// that one set of rules reads both and every message names the sheet's row. `path` is raw's file,
// where the workbook is read from (empty for standard input, whose workbook is held in memory);
// `sheet` names the sheet, empty for the first.
//
// Raises WorkbookUnreadable for a damaged, encrypted or oversized workbook and PersonsListError
// for a sheet it does not hold; reading the bytes raises both as well, and PersonsListError for
// a cell that cannot be used (a formula without a stored value).
class PersonsListInput : public std::istream {
 public:
  PersonsListInput(std::istream& raw, const std::string& path, const std::string& sheet);
  // The same, keeping `raw` for as long as it is read.
  PersonsListInput(std::unique_ptr<std::istream> raw, const std::string& path,
                   const std::string& sheet);
  ~PersonsListInput() override;
  PersonsListInput(const PersonsListInput&) = delete;
  PersonsListInput& operator=(const PersonsListInput&) = delete;

  std::istream& Bytes() { return *this; }
  bool IsWorkbook() const { return workbook_; }

 private:
  void Open(std::istream& raw, const std::string& path, const std::string& sheet);

  std::unique_ptr<std::istream> owned_;
  std::unique_ptr<std::streambuf> buffer_;
  bool workbook_ = false;
};

}  // namespace pavenzo
