#include "reports/workbook_error.h"
#include "reports/workbook_list.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pavenzo {
namespace {

// Built without the workbook libraries, a workbook gets a message instead of a puzzling CSV error.
TEST(WorkbookAbsentTest, AZipIsRefusedWithAMessage) {
  std::istringstream zip(std::string("PK\x03\x04", 4) + std::string(100, '\0'));
  try {
    PersonsListInput input(zip, {}, {});
    FAIL() << "no error";
  } catch (const WorkbookUnreadable& error) {
    EXPECT_EQ(std::string(error.what()),
              "Die Datei ist ein Zip-Archiv, wohl eine Arbeitsmappe (.xlsx, .xlsm, .ods); diese "
              "Ausgabe von Pavenzo liest keine Arbeitsmappen, bitte die Liste als CSV speichern");
  }
}

}  // namespace
}  // namespace pavenzo
