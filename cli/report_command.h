#pragma once

#include "platform/automation.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace pavenzo::cli {

// The command's exit statuses.
enum ExitStatus : int {
  Success = 0,
  InvalidInput = 1,  // an invalid amount or count, or a command line that makes no sense
  Unreadable = 2,    // a file that cannot be read (or output that cannot be written)
  NoResult = 3,      // the sheet's total is 0
  WordFallback = 4,  // Word could not be reached; the report went to the clipboard or stdout
};

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Runs pavenzo-report with the arguments after the program's name. Standard output gets
// nothing unless the command succeeds or falls back from Word.
int RunReportCommand(const std::vector<std::string>& args, Streams streams,
                     automation::Automation& automation);

}  // namespace pavenzo::cli
