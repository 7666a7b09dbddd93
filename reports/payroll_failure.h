#pragma once

#include "core/payroll.h"
#include "platform/system_input.h"
#include "reports/payroll_run.h"
#include "reports/persons_list.h"
#include "reports/workbook_error.h"

#include <stdexcept>
#include <string>

namespace pavenzo {

// Why the payout of a persons list goes out with nothing.
enum class PayrollFailureKind {
  InvalidInput,  // a line that cannot be used, or a total too large to count
  Unreadable,    // a list that cannot be opened or read
  Unpayable,     // amounts the chosen denominations cannot pay exactly
  NoResult,      // nothing to pay
};

// The one failure of reading and paying a persons list, with its German message. The window
// shows the message; the command also turns the kind into its exit status.
class PayrollFailure : public std::runtime_error {
 public:
  PayrollFailure(PayrollFailureKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  PayrollFailureKind Kind() const { return kind_; }

 private:
  PayrollFailureKind kind_;
};

// What a sheet or a list without anything to pay says.
inline constexpr const char* NoResultMessage = "Kein Ergebnis: Die Summe ist 0";

// "Datei liste.csv", as messages name a persons list file.
std::string PersonsListFileName(const std::string& path);

// A persons list file at `path` that could not be opened fails as unreadable.
void CheckOpened(const SystemInput& input, const std::string& path);

// Runs `read` over the persons list that messages call `source`; the failures of reading and
// paying it come out as PayrollFailure, any other as it is.
template <typename Read>
auto ReadingPersonsList(const std::string& source, const Read& read) {
  try {
    return read();
  } catch (const WorkbookUnreadable& error) {
    throw PayrollFailure(PayrollFailureKind::Unreadable, source + ": " + error.what());
  } catch (const PersonsListError& error) {
    throw PayrollFailure(PayrollFailureKind::InvalidInput, error.what());
  } catch (const PersonsListUnreadable&) {
    throw PayrollFailure(PayrollFailureKind::Unreadable, source + " kann nicht gelesen werden");
  } catch (const PayrollOverflow& error) {
    throw PayrollFailure(PayrollFailureKind::InvalidInput, error.what());
  }
}

// A payout with a line the denominations cannot pay (the lines parted by `lineEnd`), or with
// nothing to pay, fails.
void CheckPayable(const PayrollTotals& totals, const UnpayableLines& unpayable,
                  const std::string& lineEnd);

}  // namespace pavenzo
