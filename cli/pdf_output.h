#pragma once

#include "core/sheet.h"

#include <string>

namespace pavenzo::cli {

// The printed list as PDF bytes. Only a build with Qt can paint one; elsewhere the command gets
// none and refuses --pdf.
class PdfOutput {
 public:
  virtual ~PdfOutput() = default;
  // The document of a calculated sheet.
  virtual std::string ReportPdf(const PayoutSheet& sheet) = 0;
};

}  // namespace pavenzo::cli
