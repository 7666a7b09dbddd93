/*
 * Makes the payout record of a persons list as a PDF, paying the list once for the facts and again
 * whenever the painter runs the pass. Both readings use the same source and payer, so they follow
 * the same rules. The PDF is painted into a temporary file and delivered only afterwards, so a
 * failure while reading or painting leaves the destination untouched.
 */
#include "cli/record_command.h"

#include "cli/command_stop.h"
#include "cli/payroll_command.h"
#include "cli/pdf_list_source.h"
#include "core/bank_order.h"
#include "core/payout_rules.h"
#include "platform/file_replace.h"
#include "platform/local_date.h"
#include "platform/platform_error.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pavenzo::cli {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

print::RecordFacts FirstReading(const Arguments& arguments, const PersonsListSource& source,
                                const PersonsListPayer& payer) {
  const PayrollChoice& choice = arguments.payroll;
  print::RecordFacts facts;
  facts.header = arguments.record;
  if (facts.header.date.empty()) facts.header.date = TodayGermanDate();
  // Note() runs for each envelope while Pay is still reading; the totals arrive only when it
  // returns. The bank order needs their pieces, and the till needs that order, so these steps keep
  // their sequence.
  facts.totals =
      payer.Pay(*source.Open(), [&facts](const Envelope& envelope) { facts.Note(envelope); });
  facts.bankOrder = BankOrderOf(choice, facts.totals.pieces);
  if (choice.rules.onHand) {
    facts.tillAfter = TillAfter(facts.totals.pieces, *choice.rules.onHand, facts.bankOrder);
  }
  facts.rules = PayoutRulesLines(choice.denominations, choice.rules);
  return facts;
}

void CopyTo(std::FILE* pdf, std::ostream& out) {
  std::vector<char> block(std::size_t{1} << 16);
  if (std::fseek(pdf, 0, SEEK_SET) != 0) {
    throw Stop{Unreadable, "Die Ausgabe kann nicht zwischengespeichert werden"};
  }
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), pdf);
    // Written before the size test, so the short last block is not lost. A PDF of exactly 131,072
    // bytes takes a third, empty read to end the loop.
    out.write(block.data(), static_cast<std::streamsize>(got));
    if (got < block.size()) break;
  }
  if (std::ferror(pdf) != 0) {
    throw Stop{Unreadable, "Die Ausgabe kann nicht zwischengespeichert werden"};
  }
}

}  // namespace

int PersonsListRecord(const Arguments& arguments, Streams streams, PdfOutput& painter) {
  const PayrollChoice& choice = arguments.payroll;
  const PersonsListSource source(choice, streams.in);
  const PersonsListPayer payer(choice);
  const print::RecordFacts facts = FirstReading(arguments, source, payer);
  const print::EnvelopePass pass = [&](const EnvelopeSink& paid) {
    payer.Pay(*source.Open(), paid);
  };
  const File pdf(std::tmpfile(), std::fclose);
  if (pdf == nullptr) throw Stop{Unreadable, "Die Ausgabe kann nicht zwischengespeichert werden"};
  // A Stop, whether from the pass or from the line below, is no PlatformError and leaves this
  // block with its own message.
  try {
    if (!painter.RecordPdf(facts, pass, pdf.get())) {
      throw Stop{Unreadable, "Die Ausgabe kann nicht zwischengespeichert werden"};
    }
  } catch (const PlatformError& error) {
    throw Stop{Unreadable, error.what()};
  }
  if (arguments.pdf == "-") {
    CopyTo(pdf.get(), streams.out);
    return Success;
  }
  try {
    SaveFileContents(arguments.pdf, pdf.get());
  } catch (const PlatformError& error) {
    throw Stop{Unreadable, error.what()};
  }
  return Success;
}

}  // namespace pavenzo::cli
