#pragma once

#include <stdexcept>

namespace pavenzo {

// A workbook that cannot be read at all: damaged, encrypted, of another kind, or inflating
// beyond what a persons list could need. The message is German and names no file; the caller
// puts the file's name before it.
class WorkbookUnreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pavenzo
