#pragma once

#include <istream>
#include <ostream>

namespace pavenzo::cli {

// The command's exit statuses.
enum ExitStatus : int {
  Success = 0,
  InvalidInput = 1,   // an invalid amount or count, or a command line that makes no sense
  Unreadable = 2,     // a file that cannot be read (or output that cannot be written)
  NoResult = 3,       // the sheet's total is 0
  WordFallback = 4,   // Word could not be reached; the report went to the clipboard or stdout
  Unpayable = 5,      // the chosen denominations cannot pay an amount of the list exactly
  TotalMismatch = 6,  // the list's total is not the one --expect-total names
};

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

}  // namespace pavenzo::cli
