#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pavenzo::testing {

// The parts of a zip by name and content, in the order they are written.
using ZipParts = std::vector<std::pair<std::string, std::string>>;

// Writes the parts as a zip at `path`, each deflated (or, with `encrypted`, with that password
// and AES-256 as office programs encrypt a zip's entries). Fails the test where it cannot.
void WriteZip(const std::string& path, const ZipParts& parts, const char* password = nullptr);

// A sheet of an Office Open XML workbook: its name, the XML inside <sheetData>, and whether
// it is hidden.
struct XlsxSheet {
  std::string name;
  std::string rows;
  bool hidden = false;
};

// The parts of an .xlsx with these sheets and shared strings, as Excel lays them out.
ZipParts XlsxParts(const std::vector<XlsxSheet>& sheets,
                   const std::vector<std::string>& sharedStrings = {});

// The parts of an .ods whose content.xml holds `tables` (the <table:table> elements).
ZipParts OdsParts(const std::string& tables);

}  // namespace pavenzo::testing
