#include "ui/persons_list_file.h"

#include "core/payout_rules.h"
#include "platform/escape_controls.h"
#include "platform/platform_error.h"
#include "platform/system_input.h"
#include "reports/payroll_run.h"
#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#include "reports/workbook_list.h"

namespace pavenzo {
namespace {

// One reading of the file, each envelope handed to `paid`.
PayrollTotals PayFile(const std::string& path, const DenominationChoice& choice,
                      const EnvelopeSink& paid) {
  const std::string file = "Datei " + EscapeControls(path);
  SystemInput input(path);
  if (!input.is_open()) throw PlatformError(file + " kann nicht geöffnet werden");
  const ExactBreakdown breakdown(choice.set);
  UnpayableLines unpayable;
  PayrollTotals totals;
  try {
    PersonsListInput list(input, path, {});
    totals = PayPersonsList(list.Bytes(), breakdown, paid, unpayable);
  } catch (const WorkbookUnreadable& error) {
    throw PlatformError(file + ": " + error.what());
  } catch (const PersonsListError& error) {
    throw PlatformError(error.what());
  } catch (const PersonsListUnreadable&) {
    throw PlatformError(file + " kann nicht gelesen werden");
  } catch (const PayrollOverflow& error) {
    throw PlatformError(error.what());
  }
  if (unpayable.count > 0) throw PlatformError(UnpayableMessage(unpayable, "\n"));
  if (totals.totalCents == 0) throw PlatformError("Kein Ergebnis: Die Summe ist 0");
  return totals;
}

}  // namespace

print::RecordFacts ReadRecordFacts(const std::string& path, const DenominationChoice& choice) {
  print::RecordFacts facts;
  facts.totals =
      PayFile(path, choice, [&facts](const Envelope& envelope) { facts.Note(envelope); });
  facts.bankOrder = BankOrder(facts.totals.pieces, choice.packSizes);
  facts.rules = PayoutRulesLines(choice.set, {});
  return facts;
}

print::EnvelopePass RecordPass(const std::string& path, const DenominationChoice& choice) {
  return [path, choice](const EnvelopeSink& paid) { PayFile(path, choice, paid); };
}

}  // namespace pavenzo
