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

// Reads a persons list as spreadsheets save it, one line at a time, so any number of lines fits
// in the same memory: separator ";", tab or "," (whichever the first line holds, in that order),
// quoted fields that may hold the separator, doubled quotes and line ends, CR LF or LF, UTF-8
// with or without BOM and Windows-1252 where the bytes are no UTF-8. The columns are name,
// amount and an optional count, or as a first line of "Name", "Betrag", "Anzahl" (or "name",
// "amount", "count") names them in any order; other named columns are left alone.
class PersonsListReader {
 public:
  explicit PersonsListReader(std::istream& bytes);

  // The next line that holds anything; false at the end of the list. Raises PersonsListError
  // for a line that cannot be used and PersonsListUnreadable for a read error.
  bool Next(Payee& payee);

 private:
  enum class Role { Name, Amount, Count };

  bool Fill();
  bool ReadRecord();
  void DetectSeparator();
  bool TakeHeader();
  std::string_view Field(std::size_t index) const;

  std::istream& bytes_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  char separator_ = ';';
  bool windows1252_ = false;
  bool headerChecked_ = false;
  std::uint64_t line_ = 0;
  // The fields of the current line as read: one text with the end of each field.
  std::string record_;
  std::vector<std::size_t> fieldEnds_;
  std::size_t nameColumn_ = 0;
  std::size_t amountColumn_ = 1;
  std::size_t countColumn_ = 2;
  bool hasCountColumn_ = true;
};

}  // namespace pavenzo
