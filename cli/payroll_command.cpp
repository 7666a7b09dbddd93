#include "cli/payroll_command.h"

#include "cli/command_stop.h"
#include "cli/stdout_clipboard.h"
#include "core/exact_breakdown.h"
#include "core/german_number.h"
#include "platform/system_input.h"
#include "reports/payroll_failure.h"
#include "reports/payroll_format.h"
#include "reports/payroll_groups.h"
#include "reports/persons_list.h"
#include "reports/persons_list_file.h"
#include "reports/workbook_list.h"

#include <utility>
#include <vector>

namespace pavenzo::cli {
namespace {

// One envelope sink for the writer, or none when no envelopes are asked for.
EnvelopeSink SinkOf(const PayrollChoice& choice, PayrollWriter& writer) {
  if (!choice.envelopes) return {};
  return [&writer](const Envelope& envelope) { writer.AddEnvelope(envelope); };
}

std::string Euros(std::int64_t cents) {
  return FormatMoneyCents(cents) + " €";
}

// A payout with a line the denominations cannot pay, with nothing to pay, or whose total is not
// the one the payroll run arrived at, has no output.
void CheckPaid(const PayrollChoice& choice, const PayrollTotals& totals,
               const UnpayableLines& unpayable) {
  CheckPayable(totals, unpayable, NativeLineEnd);
  const std::optional<std::int64_t> expected = choice.rules.expectedTotalCents;
  // The list's total is its cash and what goes by transfer together.
  const std::int64_t listTotal = totals.totalCents + totals.transferCents;
  if (expected && *expected != listTotal) {
    const std::int64_t difference = listTotal - *expected;
    throw Stop{TotalMismatch, "Die Summe der Liste ist " + Euros(listTotal) + ", erwartet sind " +
                                  Euros(*expected) + ": " +
                                  Euros(difference < 0 ? -difference : difference) +
                                  (difference < 0 ? " weniger" : " mehr") + " als erwartet"};
  }
}

// The denominations an envelope may hold: those chosen, up to the largest note allowed.
DenominationSet PaidSet(const PayrollChoice& choice) {
  return EffectiveSet(choice.denominations, choice.rules);
}

// The bank order for a writer, which also learns what stays in the till where it held pieces.
std::vector<BankOrderLine> OrderFor(const PayrollChoice& choice, const PayrollTotals& totals,
                                    PayrollWriter& writer) {
  std::vector<BankOrderLine> order = BankOrderOf(choice, totals.pieces);
  if (choice.rules.onHand) {
    writer.SetTillAfter(TillAfter(totals.pieces, *choice.rules.onHand, order));
  }
  return order;
}

int Write(const PayrollChoice& choice, const PayrollTotals& totals, const UnpayableLines& unpayable,
          PayrollWriter& writer, std::ostream& out) {
  CheckPaid(choice, totals, unpayable);
  const std::vector<BankOrderLine> order = OrderFor(choice, totals, writer);
  writer.WriteTo(totals, choice.bankOrder ? &order : nullptr, out);
  return Success;
}

// A list that read differently the second time was changed while it was read.
struct ListChanged {};

bool SameTotals(const PayrollTotals& a, const PayrollTotals& b) {
  return a.totalCents == b.totalCents && a.transferCents == b.transferCents &&
         a.persons == b.persons && a.pieces == b.pieces;
}

// Runs `read` over a list named `source` in messages; its failures become the command's.
template <typename Read>
auto Caught(const std::string& source, const Read& read) {
  try {
    return ReadingPersonsList(source, read);
  } catch (const ListChanged&) {
    throw Stop{Unreadable, source + " hat sich während des Lesens geändert"};
  }
}

// Reads the list from its file or standard input with `read`, which also sees the file of a CSV
// list (else nothing); its failures become the command's.
template <typename Read>
auto ReadList(const PayrollChoice& choice, Streams streams, const Read& read) {
  const std::string source = PersonsListName(choice);
  return Caught(source, [&] {
    if (choice.persons == "-") {
      PersonsListInput input(streams.in, {}, choice.sheet);
      return read(input.Bytes(), nullptr);
    }
    SystemInput file(choice.persons);
    CheckOpened(file, choice.persons);
    PersonsListInput input(file, choice.persons, choice.sheet);
    return read(input.Bytes(), input.IsWorkbook() ? nullptr : &file);
  });
}

// The plan's envelopes and bank order only where asked for, so a document shows just those.
PayrollPlan Planned(const PayrollChoice& choice, const PayrollTotals& totals,
                    std::vector<Envelope> envelopes, const UnpayableLines& unpayable) {
  CheckPaid(choice, totals, unpayable);
  PayrollPlan plan{totals, std::move(envelopes), {}};
  if (choice.bankOrder) plan.bankOrder = BankOrderOf(choice, totals.pieces);
  return plan;
}

// Reads the list's start, whose header tells the writer which extra columns the envelopes carry.
// A list to be added up by department needs that column.
void ReadListStart(const PayrollChoice& choice, PersonsListReader& reader, PayrollWriter& writer) {
  reader.ReadStart();
  const PersonsListLayout layout = reader.Layout();
  const bool department = layout.departmentColumn != PersonsListLayout::NoColumn;
  writer.SetListColumns(layout.numberColumn != PersonsListLayout::NoColumn, department);
  if (!choice.groupBy.empty() && !department) {
    throw PersonsListError("--group-by " + choice.groupBy +
                           ": die Kopfzeile der Liste nennt keine Spalte Abteilung oder "
                           "Kostenstelle");
  }
}

// Hands each envelope to the writer where envelopes are asked for, and adds it to its group
// where subtotals are.
EnvelopeSink GroupingSink(const PayrollChoice& choice, PayrollWriter& writer,
                          PayrollGroups& groups) {
  if (choice.groupBy.empty()) return SinkOf(choice, writer);
  return [&choice, &writer, &groups](const Envelope& envelope) {
    groups.Add(envelope);
    if (choice.envelopes) writer.AddEnvelope(envelope);
  };
}

// Pays the list in one reading, the envelopes held by the writer, and writes it all.
int PayInOneReading(const PayrollChoice& choice, const ExactBreakdown& breakdown,
                    std::istream& list, PayrollWriter& writer, std::ostream& out) {
  PersonsListReader reader(list);
  ReadListStart(choice, reader, writer);
  UnpayableLines unpayable;
  PayrollGroups groups;
  const PayrollTotals totals = pavenzo::PayPersonsList(
      reader, breakdown, choice.rules, GroupingSink(choice, writer, groups), unpayable);
  if (!choice.groupBy.empty()) writer.SetGroups(choice.groupBy, groups.Groups());
  return Write(choice, totals, unpayable, writer, out);
}

EnvelopeSink Collect(bool wanted, std::vector<Envelope>& envelopes) {
  if (!wanted) return {};
  return [&envelopes](const Envelope& envelope) { envelopes.push_back(envelope); };
}

}  // namespace

std::vector<BankOrderLine> BankOrderOf(const PayrollChoice& choice, const PieceCounts& pieces) {
  if (!choice.rules.onHand) return BankOrder(pieces, choice.packSizes);
  return TillBankOrder(pieces, *choice.rules.onHand, choice.packSizes);
}

std::string PersonsListName(const PayrollChoice& choice) {
  return choice.persons == "-" ? std::string("Die Standardeingabe")
                               : PersonsListFileName(choice.persons);
}

PersonsListPayer::PersonsListPayer(const PayrollChoice& choice)
    : choice_(choice), breakdown_(PaidSet(choice)) {}

PayrollTotals PersonsListPayer::Pay(std::istream& list, const EnvelopeSink& paid) const {
  UnpayableLines unpayable;
  const PayrollTotals totals = Caught(PersonsListName(choice_), [&] {
    return pavenzo::PayPersonsList(list, breakdown_, choice_.rules, paid, unpayable);
  });
  CheckPaid(choice_, totals, unpayable);
  return totals;
}

int PayPersonsList(const PayrollChoice& choice, Streams streams) {
  const ExactBreakdown breakdown(PaidSet(choice));
  const auto writer = MakePayrollWriter(choice.format, PaidSet(choice), choice.envelopes,
                                        NativeLineEnd, choice.rules.roundCents != 0);
  return ReadList(choice, streams, [&](std::istream& list, SystemInput* file) -> int {
    UnpayableLines unpayable;
    // Only the totals, which a file may give faster in parts.
    const auto totalsOnly = [&] {
      const PayoutRules& rules = choice.rules;
      if (file != nullptr) {
        return PayPersonsListFile(list, *file, breakdown, rules, {}, unpayable);
      }
      return pavenzo::PayPersonsList(list, breakdown, rules, {}, unpayable);
    };
    if (!choice.envelopes && choice.groupBy.empty()) {
      const PayrollTotals totals = totalsOnly();
      return Write(choice, totals, unpayable, *writer, streams.out);
    }
    // A list that can be read again needs no envelope held: the totals come from a first
    // reading, the envelopes from a second one straight to the output. The subtotals alone
    // need only the one reading.
    const std::streampos start = list.tellg();
    if (start == std::streampos(-1) || !choice.envelopes) {
      return PayInOneReading(choice, breakdown, list, *writer, streams.out);
    }
    const PayrollTotals totals = totalsOnly();
    CheckPaid(choice, totals, unpayable);
    const std::vector<BankOrderLine> order = OrderFor(choice, totals, *writer);
    list.clear();
    if (!list.seekg(start)) throw PersonsListUnreadable("seek");
    PersonsListReader reader(list);
    ReadListStart(choice, reader, *writer);
    writer->WriteHead(totals, streams.out);
    UnpayableLines again;
    PayrollGroups groups;
    const PayrollTotals second = pavenzo::PayPersonsList(
        reader, breakdown, choice.rules, GroupingSink(choice, *writer, groups), again);
    if (!SameTotals(second, totals)) throw ListChanged();
    if (!choice.groupBy.empty()) writer->SetGroups(choice.groupBy, groups.Groups());
    writer->WriteRest(totals, choice.bankOrder ? &order : nullptr, streams.out);
    return Success;
  });
}

int PayCalculatedSheet(const PayrollChoice& choice, const PayoutSheet& sheet, Streams streams) {
  const ExactBreakdown breakdown(PaidSet(choice));
  const auto writer = MakePayrollWriter(choice.format, PaidSet(choice), choice.envelopes,
                                        NativeLineEnd, choice.rules.roundCents != 0);
  UnpayableLines unpayable;
  const PayrollTotals totals =
      PaySheet(sheet, breakdown, choice.rules, SinkOf(choice, *writer), unpayable);
  return Write(choice, totals, unpayable, *writer, streams.out);
}

PayrollPlan SheetPlan(const PayrollChoice& choice, const PayoutSheet& sheet) {
  const ExactBreakdown breakdown(PaidSet(choice));
  UnpayableLines unpayable;
  std::vector<Envelope> envelopes;
  const PayrollTotals totals =
      PaySheet(sheet, breakdown, choice.rules, Collect(choice.envelopes, envelopes), unpayable);
  return Planned(choice, totals, std::move(envelopes), unpayable);
}

}  // namespace pavenzo::cli
