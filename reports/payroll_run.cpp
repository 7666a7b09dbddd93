#include "reports/payroll_run.h"

#include "core/amount.h"
#include "core/german_number.h"
#include "core/minimum_breakdown.h"
#include "platform/escape_controls.h"
#include "reports/persons_list.h"

#include <optional>

namespace pavenzo {

std::string UnpayableMessage(const UnpayableLines& unpayable, const std::string& lineEnd) {
  std::string message;
  for (const Payee& payee : unpayable.first) {
    if (!message.empty()) message += lineEnd;
    message += "Zeile " + std::to_string(payee.line);
    if (!payee.name.empty()) message += " (" + EscapeControls(payee.name) + ")";
    message += ": " + FormatMoneyCents(payee.amountCents) +
               " € lässt sich mit den gewählten Stückelungen nicht genau zahlen";
  }
  const std::uint64_t more = unpayable.count - unpayable.first.size();
  if (more > 0) {
    message += lineEnd;
    message += "… und " + std::to_string(more) +
               (more == 1 ? " weitere Zeile ebenso" : " weitere Zeilen ebenso");
  }
  return message;
}
namespace {

void Refuse(const Payee& payee, UnpayableLines& unpayable) {
  ++unpayable.count;
  if (unpayable.first.size() < UnpayableLines::Listed) unpayable.first.push_back(payee);
}

// Pays each line with the fewest pieces, or by the minimum pieces where there are any.
class Payer {
 public:
  Payer(const ExactBreakdown& breakdown, const std::vector<MinimumPieces>& minimum)
      : breakdown_(breakdown),
        minimum_(breakdown, minimum),
        tally_(breakdown),
        plain_(minimum.empty()) {}

  void Pay(const Payee& payee, const EnvelopeSink& paid, UnpayableLines& unpayable) {
    if (plain_) {
      if (!tally_.Add(payee)) return Refuse(payee, unpayable);
      // Only an envelope needs its own breakdown; the totals break down each amount once.
      if (paid) paid(Envelope{payee, *breakdown_.Of(payee.amountCents)});
      return;
    }
    const std::optional<PieceCounts> pieces = minimum_.Of(payee.amountCents);
    if (!pieces) return Refuse(payee, unpayable);
    tally_.Add(payee, *pieces);
    if (paid) paid(Envelope{payee, *pieces});
  }

  PayrollTotals Totals() const { return tally_.Totals(); }

 private:
  const ExactBreakdown& breakdown_;
  MinimumBreakdown minimum_;
  PayrollTally tally_;
  bool plain_;
};

}  // namespace

PayrollTotals PayPersonsList(std::istream& list, const ExactBreakdown& breakdown,
                             const EnvelopeSink& paid, UnpayableLines& unpayable) {
  return PayPersonsList(list, breakdown, {}, paid, unpayable);
}

PayrollTotals PayPersonsList(std::istream& list, const ExactBreakdown& breakdown,
                             const std::vector<MinimumPieces>& minimum, const EnvelopeSink& paid,
                             UnpayableLines& unpayable) {
  PersonsListReader reader(list);
  return PayPersonsList(reader, breakdown, minimum, paid, unpayable);
}

PayrollTotals PayPersonsList(PersonsListReader& reader, const ExactBreakdown& breakdown,
                             const std::vector<MinimumPieces>& minimum, const EnvelopeSink& paid,
                             UnpayableLines& unpayable) {
  Payer payer(breakdown, minimum);
  Payee payee;
  while (reader.Next(payee)) payer.Pay(payee, paid, unpayable);
  return payer.Totals();
}

PayrollTotals PaySheet(const PayoutSheet& sheet, const ExactBreakdown& breakdown,
                       const EnvelopeSink& paid, UnpayableLines& unpayable) {
  return PaySheet(sheet, breakdown, {}, paid, unpayable);
}

PayrollTotals PaySheet(const PayoutSheet& sheet, const ExactBreakdown& breakdown,
                       const std::vector<MinimumPieces>& minimum, const EnvelopeSink& paid,
                       UnpayableLines& unpayable) {
  Payer payer(breakdown, minimum);
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    if (sheet.Amount(row).empty()) continue;
    const std::optional<std::int64_t> cents = ParseAmountCents(sheet.Amount(row));
    const std::optional<std::int64_t> count = ParseCount(sheet.Count(row));
    if (!cents || !count) continue;
    Payee payee;
    payee.line = static_cast<std::uint64_t>(row) + 1;
    payee.amountCents = *cents;
    payee.count = static_cast<std::uint32_t>(*count);
    payer.Pay(payee, paid, unpayable);
  }
  return payer.Totals();
}

PayrollPlan ReadPayrollPlan(std::istream& list, const ExactBreakdown& breakdown,
                            const PackSizes& sizes, UnpayableLines& unpayable) {
  PayrollPlan plan;
  plan.totals = PayPersonsList(
      list, breakdown, [&plan](const Envelope& envelope) { plan.envelopes.push_back(envelope); },
      unpayable);
  plan.bankOrder = BankOrder(plan.totals.pieces, sizes);
  return plan;
}

}  // namespace pavenzo
