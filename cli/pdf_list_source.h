#pragma once

#include "cli/arguments.h"

#include <cstdio>
#include <istream>
#include <memory>

namespace pavenzo::cli {

// A persons list that can be read more than once: the record counts its pages from a first
// reading and paints from a second. A file is opened again; standard input is copied into an
// unnamed temporary file first, which goes with this object.
class PersonsListSource {
 public:
  // Raises Stop where standard input cannot be read or held.
  PersonsListSource(const PayrollChoice& choice, std::istream& standardInput);
  PersonsListSource(const PersonsListSource&) = delete;
  PersonsListSource& operator=(const PersonsListSource&) = delete;

  // The list from its start; raises Stop where the file cannot be opened.
  std::unique_ptr<std::istream> Open() const;

 private:
  const PayrollChoice& choice_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> copy_{nullptr, std::fclose};
};

}  // namespace pavenzo::cli
