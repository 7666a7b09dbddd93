#include "reports/payroll_groups.h"

namespace pavenzo {

void PayrollGroups::Add(const Envelope& envelope) {
  const Payee& payee = envelope.payee;
  const auto [at, added] = index_.try_emplace(payee.department, groups_.size());
  if (added) groups_.push_back(PayrollGroup{payee.department});
  PayrollGroup& group = groups_[at->second];
  // The envelope's payee has the amount of the list; its cash is what the transfer leaves.
  group.totalCents += (payee.amountCents - envelope.transferCents) * payee.count;
  group.transferCents += envelope.transferCents * payee.count;
  group.persons += payee.count;
  for (int i = 0; i < DenominationCount; ++i) group.pieces[i] += envelope.pieces[i] * payee.count;
}

}  // namespace pavenzo
