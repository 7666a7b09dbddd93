#include "fuzz_check.h"
#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#include "reports/workbook_list.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// A workbook of any bytes, as standard input gives it, gives lines in the order of its rows or a
// German message; never a crash, and never more memory than its limits allow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream bytes(std::string(reinterpret_cast<const char*>(data), size));
  try {
    pavenzo::PersonsListInput input(bytes, {}, {});
    pavenzo::PersonsListReader reader(input.Bytes());
    pavenzo::Payee payee;
    std::uint64_t lastLine = 0;
    while (reader.Next(payee)) {
      FUZZ_CHECK(payee.line > lastLine);
      FUZZ_CHECK(payee.line <= 1'048'576 || !input.IsWorkbook());
      lastLine = payee.line;
      FUZZ_CHECK(!payee.name.empty());
    }
  } catch (const pavenzo::PersonsListError& error) {
    FUZZ_CHECK(std::string(error.what()).size() > 0);
  } catch (const pavenzo::PersonsListUnreadable&) {
  } catch (const pavenzo::WorkbookUnreadable& error) {
    FUZZ_CHECK(std::string(error.what()).rfind("Die ", 0) == 0);
  }
  return 0;
}
