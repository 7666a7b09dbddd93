/*
 * Carries a pavenzo-report command from its raw arguments to an exit status. RunReportCommand
 * parses the arguments, Dispatch picks the function for the mode, and wherever a sheet is used it
 * passes through Load and then Calculate before anything is written. Failures travel up as
 * exceptions, and RunReportCommand turns those it knows into a message on the error stream and a
 * status. Output meant for a named file is collected in an OutputFile and saved only after the
 * command has returned.
 */
#include "cli/report_command.h"

#include "cli/arguments.h"
#include "cli/command_stop.h"
#include "cli/fallback_clipboard.h"
#include "cli/output_file.h"
#include "cli/payroll_command.h"
#include "cli/record_command.h"
#include "cli/stdout_clipboard.h"
#include "core/amount_in_words.h"
#include "core/sheet.h"
#include "platform/beeper.h"
#include "platform/escape_controls.h"
#include "platform/file_replace.h"
#include "platform/platform_error.h"
#include "platform/spool.h"
#include "platform/system_input.h"
#include "reports/clipboard_report.h"
#include "reports/payroll_failure.h"
#include "reports/till_file.h"
#include "reports/value_file.h"
#include "reports/word_report.h"

#include <new>
#include <optional>
#include <utility>

#ifndef PAVENZO_VERSION
// Without a version from the build, Mode::Version prints "pavenzo-report ?".
#define PAVENZO_VERSION "?"
#endif

namespace pavenzo::cli {
namespace {

int StatusOf(PayrollFailureKind kind) {
  switch (kind) {
    case PayrollFailureKind::InvalidInput:
      return InvalidInput;
    case PayrollFailureKind::Unreadable:
      return Unreadable;
    case PayrollFailureKind::Unpayable:
      return Unpayable;
    case PayrollFailureKind::NoResult:
      return NoResult;
  }
  // Reached only by a value that matches no case. The switch has no default, so a compiler that
  // checks enums can point out a kind added later.
  return Unreadable;
}

// A command line has no bell worth ringing; the fallback is reported in words instead.
class SilentBeeper : public Beeper {
 public:
  void Beep() override {}
};

// Fills the sheet from the named file, or from `in` when the name is "-". A PlatformError from the
// file becomes a Stop, so both ways report an unreadable source with the same status.
void Load(PayoutSheet& sheet, const std::string& file, std::istream& in) {
  if (file != "-") {
    try {
      LoadValues(sheet, file);
    } catch (const PlatformError& error) {
      throw Stop{Unreadable, error.what()};
    }
    return;
  }
  ValueFileContent content = ReadValueFile(in);
  // Checked before the values are applied, so a broken read stops the command with the sheet
  // untouched. bad() is asked rather than fail(), because simply reaching the end of the input can
  // set the fail bit.
  if (in.bad() || content.overlong)
    throw Stop{Unreadable, "Die Standardeingabe kann nicht gelesen werden"};
  ApplyValueFile(sheet, std::move(content));
}

// Calculates as the window does and names the first field that stops it.
void Calculate(PayoutSheet& sheet) {
  const Outcome outcome = sheet.Calculate();
  if (!outcome.ok && outcome.focus) {
    const FieldRef field = *outcome.focus;
    const std::string what =
        field.column == Column::Amount ? "Ungültiger Betrag" : "Ungültige Anzahl";
    // Rows count from 0 inside the sheet and from 1 in the message: row 0 is reported as "Zeile
    // 1".
    throw Stop{InvalidInput, what + " in Zeile " + std::to_string(field.row + 1) + ": „" +
                                 EscapedExcerpt(sheet.Text(field)) + "“"};
  }
  if (!outcome.ok) throw Stop{InvalidInput, "Die Werte lassen sich nicht rechnen"};
  // A calculation can succeed and still leave nothing to report, which has a status of its own.
  if (!sheet.HasResult()) throw Stop{NoResult, NoResultMessage};
}

// The report reaches the clipboard as CP1252, so that choice passes its bytes through unconverted.
StandardOutputClipboard::Format FormatOf(const Arguments& arguments) {
  return arguments.cp1252 ? StandardOutputClipboard::Format::ExactBytes
                          : StandardOutputClipboard::Format::Text;
}

int Words(const Arguments& arguments, std::ostream& out) {
  const std::string words = AmountInWords(arguments.amount, arguments.style, arguments.capital);
  // AmountInWords returns an empty string for a text it cannot read as a number.
  if (words.empty()) {
    throw Stop{InvalidInput, "Kein gültiger Betrag: „" + EscapedExcerpt(arguments.amount) + "“"};
  }
  out << words << NativeLineEnd;
  return Success;
}

int Report(const Arguments& arguments, Streams streams) {
  PayoutSheet sheet;
  Load(sheet, arguments.file, streams.in);
  Calculate(sheet);
  // This clipboard writes straight to the output, so it comes into play only after Load and
  // Calculate have passed.
  StandardOutputClipboard clipboard(streams.out, FormatOf(arguments));
  CopyListToClipboard(sheet, clipboard);
  return Success;
}

int ReportViaWord(const Arguments& arguments, Streams streams, automation::Automation& automation) {
  PayoutSheet sheet;
  Load(sheet, arguments.file, streams.in);
  Calculate(sheet);
  FallbackClipboard clipboard(streams.out, FormatOf(arguments));
  SilentBeeper beeper;
  WordReport report({automation, clipboard, beeper, {}});
  report.PrintViaWord(sheet);
  // An untouched clipboard is the sign that Word took the report.
  if (clipboard.Used() == FallbackClipboard::Target::None) {
    // The document is the user's now; the command's end must not close it.
    report.LeaveWordOpen();
    return Success;
  }
  report.QuitWord();
  streams.err << "Word ist nicht erreichbar; die Liste steht stattdessen "
              << (clipboard.Used() == FallbackClipboard::Target::SystemClipboard
                      ? "in der Zwischenablage"
                      : "auf der Standardausgabe")
              << NativeLineEnd;
  // The list was delivered, but the status still tells a script that it went another way.
  return WordFallback;
}

void WritePdf(const std::string& path, const std::string& bytes, std::ostream& out) {
  if (path == "-") {
    // A failed write shows only in the stream's state; for standard output RunReportCommand looks
    // at that after its flush.
    out << bytes;
    return;
  }
  try {
    SaveFileContents(path, bytes);
  } catch (const PlatformError& error) {
    throw Stop{Unreadable, error.what()};
  }
}

// The program that paints the PDF, or this one's end where there is none.
PdfOutput& PdfPainter(const PdfSupport& pdf) {
  if (pdf.output == nullptr) {
    // An empty std::function would throw when called, hence the test. Getting past this call means
    // that the other program did not take over.
    if (pdf.handOff) pdf.handOff();
    throw Stop{Unreadable, "Kein PDF möglich: pavenzo-pdf ist nicht installiert"};
  }
  return *pdf.output;
}

int ReportAsPdf(const Arguments& arguments, Streams streams, const PdfSupport& pdf) {
  // Comes before Load, because a program that takes over must still find standard input unread.
  PdfOutput& painter = PdfPainter(pdf);
  PayoutSheet sheet;
  Load(sheet, arguments.file, streams.in);
  Calculate(sheet);
  WritePdf(arguments.pdf, painter.ReportPdf(sheet), streams.out);
  return Success;
}

int PayrollAsPdf(const Arguments& arguments, Streams streams, const PdfSupport& pdf) {
  PdfOutput& painter = PdfPainter(pdf);
  const PayrollChoice& choice = arguments.payroll;
  // A persons list needs no sheet, so it branches off before Load touches the input.
  if (!choice.persons.empty()) return PersonsListRecord(arguments, streams, painter);
  PayoutSheet sheet;
  Load(sheet, arguments.file, streams.in);
  Calculate(sheet);
  WritePdf(arguments.pdf, painter.PayrollPdf(SheetPlan(choice, sheet)), streams.out);
  return Success;
}

// The till's pieces from the file --on-hand names, as if given one by one.
Arguments WithTillFile(Arguments arguments) {
  // Refers into the by-value copy, so the caller's arguments stay as they were parsed.
  PayrollChoice& choice = arguments.payroll;
  if (choice.onHandFile.empty()) return arguments;
  const std::string source = "Datei " + EscapeControls(choice.onHandFile);
  SystemInput file(choice.onHandFile);
  if (!file.is_open()) throw Stop{Unreadable, source + " kann nicht geöffnet werden"};
  try {
    // Wrong content counts as invalid input, while a stream failure during the read counts as
    // unreadable.
    choice.rules.onHand = ReadTill(file);
  } catch (const TillFileError& error) {
    throw Stop{InvalidInput, source + ", " + error.what()};
  } catch (const std::ios_base::failure&) {
    throw Stop{Unreadable, source + " kann nicht gelesen werden"};
  }
  return arguments;
}

int Payroll(const Arguments& given, Streams streams, const PdfSupport& pdf) {
  // Done before the branches, so the PDF, the persons list and the sheet all see the same till.
  const Arguments arguments = WithTillFile(given);
  if (!arguments.pdf.empty()) return PayrollAsPdf(arguments, streams, pdf);
  if (!arguments.payroll.persons.empty()) return PayPersonsList(arguments.payroll, streams);
  PayoutSheet sheet;
  Load(sheet, arguments.file, streams.in);
  Calculate(sheet);
  return PayCalculatedSheet(arguments.payroll, sheet, streams);
}

int Dispatch(const Arguments& arguments, Streams streams, automation::Automation& automation,
             const PdfSupport& pdf) {
  switch (arguments.mode) {
    case Mode::Help:
      streams.out << HelpText();
      return Success;
    case Mode::Version:
      streams.out << "pavenzo-report " << PAVENZO_VERSION << NativeLineEnd;
      return Success;
    case Mode::Words:
      return Words(arguments, streams.out);
    case Mode::Word:
      return ReportViaWord(arguments, streams, automation);
    case Mode::Pdf:
      return ReportAsPdf(arguments, streams, pdf);
    case Mode::Payroll:
      return Payroll(arguments, streams, pdf);
    case Mode::Report:
      // Leaves the switch for the shared return below, which also serves a value that matches no
      // case.
      break;
  }
  return Report(arguments, streams);
}

bool ToFile(const Arguments& arguments) {
  return !arguments.output.empty() && arguments.output != "-";
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, Streams streams,
                     automation::Automation& automation, const PdfSupport& pdf) {
  // Each command writes only once every check has passed, and holds back only what it must
  // (the envelopes of a list that cannot be read twice), so standard output gets nothing from a
  // command that stops.
  int status = Success;
  // Declared outside the try because SaveAs needs the output name afterwards.
  Arguments arguments;
  // Output for a file the user named waits until the command has succeeded.
  std::optional<OutputFile> forFile;
  try {
    arguments = ParseArguments(args);
    if (ToFile(arguments)) forFile.emplace();
    // Only the output is swapped; messages still go to the real error stream.
    const Streams to = forFile ? Streams{streams.in, forFile->Stream(), streams.err} : streams;
    status = Dispatch(arguments, to, automation, pdf);
  } catch (const UsageError& error) {
    streams.err << "pavenzo-report: " << error.what() << NativeLineEnd
                << "Hilfe: pavenzo-report --help" << NativeLineEnd;
    return InvalidInput;
  } catch (const Stop& stop) {
    streams.err << stop.message << NativeLineEnd;
    return stop.status;
  } catch (const PayrollFailure& failure) {
    streams.err << failure.what() << NativeLineEnd;
    return StatusOf(failure.Kind());
  } catch (const HeldOutputLost& lost) {
    streams.err << lost.what() << NativeLineEnd;
    return Unreadable;
  } catch (const std::bad_alloc&) {
    // What was asked for may be possible with more memory, so it counts as output that cannot
    // be made, not as bad input.
    streams.err << "Nicht genug Arbeitsspeicher" << NativeLineEnd;
    return Unreadable;
  }
  if (forFile) {
    try {
      // Also reached with WordFallback, since only an exception skips the save. It stands outside
      // the first try and so needs its own handler for Stop.
      forFile->SaveAs(arguments.output);
    } catch (const Stop& stop) {
      streams.err << stop.message << NativeLineEnd;
      return stop.status;
    }
    return status;
  }
  // Buffered output may fail only when it is flushed, for instance on a full disk, so the state is
  // tested afterwards and a failure replaces the command's status.
  streams.out.flush();
  if (!streams.out) {
    streams.err << "Die Ausgabe kann nicht geschrieben werden" << NativeLineEnd;
    return Unreadable;
  }
  return status;
}

}  // namespace pavenzo::cli
