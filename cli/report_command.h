#pragma once

#include "cli/pdf_output.h"
#include "platform/automation.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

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

// How the command comes to a PDF: it paints one itself (a build that links Qt), or it hands the
// whole command line on to the program that can, before anything is read. With neither, --pdf
// ends with a message.
struct PdfSupport {
  PdfOutput* output = nullptr;
  // Puts that program in this one's place; returns only where it cannot be started.
  std::function<void()> handOff;
};

// Runs pavenzo-report with the arguments after the program's name. Standard output gets
// nothing unless the command succeeds or falls back from Word.
int RunReportCommand(const std::vector<std::string>& args, Streams streams,
                     automation::Automation& automation, const PdfSupport& pdf = {});

}  // namespace pavenzo::cli
