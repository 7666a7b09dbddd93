#include "ui/persons_list_file.h"

#include "platform/escape_controls.h"
#include "platform/platform_error.h"
#include "platform/system_input.h"
#include "reports/payroll_run.h"
#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#include "reports/workbook_list.h"

namespace pavenzo {

PayrollPlan ReadPersonsListFile(const std::string& path, const DenominationChoice& choice) {
  const std::string file = "Datei " + EscapeControls(path);
  SystemInput input(path);
  if (!input.is_open()) throw PlatformError(file + " kann nicht geöffnet werden");
  const ExactBreakdown breakdown(choice.set);
  UnpayableLines unpayable;
  PayrollPlan plan;
  try {
    PersonsListInput list(input, path, {});
    plan = ReadPayrollPlan(list.Bytes(), breakdown, choice.packSizes, unpayable);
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
  if (plan.totals.totalCents == 0) throw PlatformError("Kein Ergebnis: Die Summe ist 0");
  return plan;
}

}  // namespace pavenzo
