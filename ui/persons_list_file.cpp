/*
 * Pays out a persons list file from start to end in PayFile. ReadRecordFacts gathers the totals
 * and facts from one such pass, while RecordPass returns a function that reads the file anew at
 * each call.
 */
#include "ui/persons_list_file.h"

#include "core/payout_rules.h"
#include "platform/platform_error.h"
#include "platform/system_input.h"
#include "reports/payroll_failure.h"
#include "reports/workbook_list.h"

namespace pavenzo {
namespace {

// One reading of the file, each envelope handed to `paid`.
PayrollTotals PayFile(const std::string& path, const DenominationChoice& choice,
                      const EnvelopeSink& paid) {
  const ExactBreakdown breakdown(EffectiveSet(choice.set, choice.rules));
  try {
    return ReadingPersonsList(PersonsListFileName(path), [&] {
      SystemInput input(path);
      CheckOpened(input, path);
      UnpayableLines unpayable;
      PersonsListInput list(input, path, {});
      const PayrollTotals totals =
          PayPersonsList(list.Bytes(), breakdown, choice.rules, paid, unpayable);
      // Runs after the whole list, so `paid` may already have received envelopes when this throws.
      CheckPayable(totals, unpayable, "\n");
      return totals;
    });
  } catch (const PayrollFailure& failure) {
    throw PlatformError(failure.what());
  }
}

}  // namespace

print::RecordFacts ReadRecordFacts(const std::string& path, const DenominationChoice& choice) {
  print::RecordFacts facts;
  facts.totals =
      PayFile(path, choice, [&facts](const Envelope& envelope) { facts.Note(envelope); });
  // Worked out from the totals, so it has to wait until the pass is over.
  facts.bankOrder = BankOrder(facts.totals.pieces, choice.packSizes);
  facts.rules = PayoutRulesLines(choice.set, choice.rules);
  return facts;
}

print::EnvelopePass RecordPass(const std::string& path, const DenominationChoice& choice) {
  // Path and choice are copied, because the pass can run after the caller's own are gone.
  return [path, choice](const EnvelopeSink& paid) { PayFile(path, choice, paid); };
}

}  // namespace pavenzo
