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

// Pays each line with the fewest pieces, or by the minimum pieces where there are any; with a
// rounding step, the cash is the amount rounded down and the rest goes by transfer.
class Payer {
 public:
  Payer(const ExactBreakdown& breakdown, const PayoutRules& rules)
      : breakdown_(breakdown),
        minimum_(breakdown, rules.minimum),
        tally_(breakdown),
        plain_(rules.minimum.empty()),
        roundCents_(rules.roundCents) {}

  void Pay(const Payee& payee, const EnvelopeSink& paid, UnpayableLines& unpayable) {
    if (roundCents_ == 0 && plain_) return PayFewest(payee, paid, unpayable);
    if (roundCents_ == 0) return PayCash(payee, payee, 0, paid, unpayable);
    Payee cash = payee;
    const std::int64_t transfer = payee.amountCents % roundCents_;
    cash.amountCents -= transfer;
    PayCash(payee, cash, transfer, paid, unpayable);
  }

  PayrollTotals Totals() const {
    PayrollTotals totals = tally_.Totals();
    totals.transferCents = transferCents_;
    return totals;
  }

 private:
  // The usual case, kept apart from the rules: it is the whole cost of a large list's totals.
  void PayFewest(const Payee& payee, const EnvelopeSink& paid, UnpayableLines& unpayable) {
    if (!tally_.Add(payee)) return Refuse(payee, unpayable);
    // Only an envelope needs its own breakdown; the totals break down each amount once.
    if (paid) paid(Envelope{payee, *breakdown_.Of(payee.amountCents)});
  }

  void PayCash(const Payee& payee, const Payee& cash, std::int64_t transfer,
               const EnvelopeSink& paid, UnpayableLines& unpayable) {
    std::optional<PieceCounts> pieces;
    if (plain_) {
      if (!tally_.Add(cash)) return Refuse(payee, unpayable);
      // Only an envelope needs its own breakdown; the totals break down each amount once.
      if (paid) pieces = breakdown_.Of(cash.amountCents);
    } else {
      pieces = minimum_.Of(cash.amountCents);
      if (!pieces) return Refuse(payee, unpayable);
      tally_.Add(cash, *pieces);
    }
    // The cash total bounds this sum far below the arithmetic's limit: a transfer is less than
    // a rounding step, and each person's cash is checked.
    transferCents_ += transfer * cash.count;
    if (paid) paid(Envelope{payee, *pieces, transfer});
  }

  const ExactBreakdown& breakdown_;
  MinimumBreakdown minimum_;
  PayrollTally tally_;
  bool plain_;
  std::int64_t roundCents_;
  std::int64_t transferCents_ = 0;
};

}  // namespace

PayrollTotals PayPersonsList(std::istream& list, const ExactBreakdown& breakdown,
                             const EnvelopeSink& paid, UnpayableLines& unpayable) {
  return PayPersonsList(list, breakdown, PayoutRules{}, paid, unpayable);
}

PayrollTotals PayPersonsList(std::istream& list, const ExactBreakdown& breakdown,
                             const PayoutRules& rules, const EnvelopeSink& paid,
                             UnpayableLines& unpayable) {
  PersonsListReader reader(list);
  return PayPersonsList(reader, breakdown, rules, paid, unpayable);
}

PayrollTotals PayPersonsList(PersonsListReader& reader, const ExactBreakdown& breakdown,
                             const PayoutRules& rules, const EnvelopeSink& paid,
                             UnpayableLines& unpayable) {
  Payer payer(breakdown, rules);
  Payee payee;
  while (reader.Next(payee)) payer.Pay(payee, paid, unpayable);
  return payer.Totals();
}

PayrollTotals PaySheet(const PayoutSheet& sheet, const ExactBreakdown& breakdown,
                       const EnvelopeSink& paid, UnpayableLines& unpayable) {
  return PaySheet(sheet, breakdown, PayoutRules{}, paid, unpayable);
}

PayrollTotals PaySheet(const PayoutSheet& sheet, const ExactBreakdown& breakdown,
                       const PayoutRules& rules, const EnvelopeSink& paid,
                       UnpayableLines& unpayable) {
  Payer payer(breakdown, rules);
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
