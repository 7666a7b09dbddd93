#include "cli/payroll_command.h"

#include "cli/command_stop.h"
#include "cli/stdout_clipboard.h"
#include "core/exact_breakdown.h"
#include "core/german_number.h"
#include "platform/escape_controls.h"
#include "platform/system_input.h"
#include "reports/payroll_run.h"
#include "reports/payroll_writer.h"
#include "reports/persons_list.h"

namespace pavenzo::cli {
namespace {

// One envelope sink for the writer, or none when no envelopes are asked for.
EnvelopeSink SinkOf(const PayrollChoice& choice, PayrollWriter& writer) {
  if (!choice.envelopes) return {};
  return [&writer](const Envelope& envelope) { writer.AddEnvelope(envelope); };
}

std::string UnpayableMessage(const UnpayableLines& unpayable) {
  std::string message;
  for (const Payee& payee : unpayable.first) {
    if (!message.empty()) message += NativeLineEnd;
    message += "Zeile " + std::to_string(payee.line);
    if (!payee.name.empty()) message += " (" + EscapeControls(payee.name) + ")";
    message += ": " + FormatMoneyCents(payee.amountCents) +
               " € lässt sich mit den gewählten Stückelungen nicht genau zahlen";
  }
  const std::uint64_t more = unpayable.count - unpayable.first.size();
  if (more > 0) {
    message += NativeLineEnd;
    message += "… und " + std::to_string(more) +
               (more == 1 ? " weitere Zeile ebenso" : " weitere Zeilen ebenso");
  }
  return message;
}

int Write(const PayrollChoice& choice, const PayrollTotals& totals, const UnpayableLines& unpayable,
          const PayrollWriter& writer, std::ostream& out) {
  if (unpayable.count > 0) throw Stop{Unpayable, UnpayableMessage(unpayable)};
  if (totals.totalCents == 0) throw Stop{NoResult, "Kein Ergebnis: Die Summe ist 0"};
  const std::vector<BankOrderLine> order = BankOrder(totals.pieces, choice.packSizes);
  writer.WriteTo(totals, choice.bankOrder ? &order : nullptr, out);
  return Success;
}

}  // namespace

int PayPersonsList(const PayrollChoice& choice, Streams streams) {
  const ExactBreakdown breakdown(choice.denominations);
  const auto writer =
      MakePayrollWriter(choice.format, choice.denominations, choice.envelopes, NativeLineEnd);
  UnpayableLines unpayable;
  const bool standardInput = choice.persons == "-";
  const std::string source = standardInput ? std::string("Die Standardeingabe")
                                           : "Datei " + EscapeControls(choice.persons);
  PayrollTotals totals;
  try {
    if (standardInput) {
      totals = PayPersonsList(streams.in, breakdown, SinkOf(choice, *writer), unpayable);
    } else {
      SystemInput file(choice.persons);
      if (!file.is_open()) throw Stop{Unreadable, source + " kann nicht geöffnet werden"};
      totals = PayPersonsList(file, breakdown, SinkOf(choice, *writer), unpayable);
    }
  } catch (const PersonsListError& error) {
    throw Stop{InvalidInput, error.what()};
  } catch (const PersonsListUnreadable&) {
    throw Stop{Unreadable, source + " kann nicht gelesen werden"};
  } catch (const PayrollOverflow& error) {
    throw Stop{InvalidInput, error.what()};
  }
  return Write(choice, totals, unpayable, *writer, streams.out);
}

int PaySheet(const PayrollChoice& choice, const PayoutSheet& sheet, Streams streams) {
  const ExactBreakdown breakdown(choice.denominations);
  const auto writer =
      MakePayrollWriter(choice.format, choice.denominations, choice.envelopes, NativeLineEnd);
  UnpayableLines unpayable;
  const PayrollTotals totals =
      pavenzo::PaySheet(sheet, breakdown, SinkOf(choice, *writer), unpayable);
  return Write(choice, totals, unpayable, *writer, streams.out);
}

}  // namespace pavenzo::cli
