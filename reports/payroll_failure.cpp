/*
 * Turns the ways a payout can come to nothing into PayrollFailure with its kind and German
 * message: a file that is not open, lines the denominations cannot pay, a total of zero.
 */
#include "reports/payroll_failure.h"

#include "platform/escape_controls.h"

namespace pavenzo {

std::string PersonsListFileName(const std::string& path) {
  return "Datei " + EscapeControls(path);
}

void CheckOpened(const SystemInput& input, const std::string& path) {
  if (!input.is_open()) {
    throw PayrollFailure(PayrollFailureKind::Unreadable,
                         PersonsListFileName(path) + " kann nicht geöffnet werden");
  }
}

void CheckPayable(const PayrollTotals& totals, const UnpayableLines& unpayable,
                  const std::string& lineEnd) {
  // Unpayable lines are checked first, so a list that also sums to 0 is reported by its lines.
  if (unpayable.count > 0) {
    throw PayrollFailure(PayrollFailureKind::Unpayable, UnpayableMessage(unpayable, lineEnd));
  }
  if (totals.totalCents == 0) throw PayrollFailure(PayrollFailureKind::NoResult, NoResultMessage);
}

}  // namespace pavenzo
