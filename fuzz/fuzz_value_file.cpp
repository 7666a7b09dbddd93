#include "core/sheet.h"
#include "fuzz_check.h"
#include "reports/clipboard_report.h"
#include "reports/value_file.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// A value file of any bytes loads, calculates and reports; what it loaded saves and loads back
// to the same sheet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  const pavenzo::ValueFileContent content = pavenzo::ReadValueFile(file);
  if (content.overlong) return 0;  // no value file: nothing is loaded
  pavenzo::PayoutSheet sheet;
  pavenzo::ApplyValueFile(sheet, content);

  std::istringstream saved(pavenzo::ValueFileBytes(sheet));
  pavenzo::PayoutSheet again;
  pavenzo::ApplyValueFile(again, pavenzo::ReadValueFile(saved));
  FUZZ_CHECK(again.RowLevel() == sheet.RowLevel());
  for (int row = 0; row < pavenzo::PayoutSheet::RowCount; ++row) {
    FUZZ_CHECK(again.Amount(row) == sheet.Amount(row));
    FUZZ_CHECK(again.Count(row) == sheet.Count(row));
  }

  if (sheet.Calculate().ok && sheet.HasResult()) {
    const std::string report = pavenzo::ReportBytes(sheet);
    FUZZ_CHECK(!report.empty());
  }
  return 0;
}
