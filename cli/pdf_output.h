#pragma once

#include "core/payroll.h"
#include "core/sheet.h"
#include "print/record.h"

#include <cstdio>
#include <string>

namespace pavenzo::cli {

// The printed documents as PDF bytes. Only a build with Qt can paint one; elsewhere the command
// gets none and refuses --pdf.
class PdfOutput {
 public:
  virtual ~PdfOutput() = default;
  // The document of a calculated sheet.
  virtual std::string ReportPdf(const PayoutSheet& sheet) = 0;
  // The document of a payout: its envelopes with lines to sign, its totals, its bank order, as
  // far as the plan holds them.
  virtual std::string PayrollPdf(const PayrollPlan& plan) = 0;
  // The payout record of a persons list, written to `out` page by page as `pass` reads the
  // list again, so that no page and no person is held. False where `out` took not all of it.
  virtual bool RecordPdf(const print::RecordFacts& facts, const print::EnvelopePass& pass,
                         std::FILE* out) = 0;
};

}  // namespace pavenzo::cli
