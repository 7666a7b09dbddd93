#pragma once

#include "core/bank_order.h"
#include "core/denominations.h"
#include "core/payout_rules.h"
#include "print/record.h"
#include "reports/payroll_format.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pavenzo::cli {

enum class Mode { Report, Word, Pdf, Words, Help, Version, Payroll };

// A payout of a persons list, or of a value file with chosen denominations.
struct PayrollChoice {
  std::string persons;  // a persons list (CSV or workbook), "-" for standard input; empty for a
                        // value file
  std::string sheet;    // the workbook's sheet, empty for the first
  DenominationSet denominations = DenominationSet::All();
  bool envelopes = false;
  bool bankOrder = false;
  PayrollFormat format = PayrollFormat::Text;
  PackSizes packSizes = StandardPackSizes();
  PayoutRules rules;
  // "Abteilung" or "Kostenstelle" for a subtotal per department of a persons list, else empty.
  std::string groupBy;
  // A file with the till's pieces, one "VALUE;COUNT" a line, read into rules.onHand.
  std::string onHandFile;
};

// What the command line asks for.
struct Arguments {
  Mode mode = Mode::Report;
  std::string file;     // a value file, or "-" for standard input
  bool cp1252 = false;  // the report's exact clipboard bytes instead of UTF-8 text
  std::string amount;   // for --words
  int style = 3;
  bool capital = true;
  std::string pdf;        // for --pdf: the file to write, or "-" for standard output
  std::string output;     // the file that gets what would go to standard output; "-" or empty
                          // for standard output
  PayrollChoice payroll;  // for Mode::Payroll
  // The record's head, for the PDF of a persons list; an empty date stands for today.
  print::RecordHeader record;
};

// A command line that makes no sense; the message is German and says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments without the program's name.
Arguments ParseArguments(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace pavenzo::cli
