#pragma once

#include "cli/pdf_output.h"
#include "core/payroll.h"
#include "core/sheet.h"
#include "print/record.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace pavenzo::testing {

// Binary bytes, a zero among them, as a PDF holds them.
inline const std::string FakePdfTail("\n\x80\x00\xFF", 4);

// Stands for Qt's painting: the "PDF" names the total of the sheet it was given.
class FakePdf : public cli::PdfOutput {
 public:
  std::string ReportPdf(const PayoutSheet& sheet) override {
    ++documents;
    return "%PDF " + std::to_string(sheet.GrandTotalCents()) + FakePdfTail;
  }
  std::string PayrollPdf(const PayrollPlan& plan) override {
    ++documents;
    plans.push_back(plan);
    return "%PDF payroll " + std::to_string(plan.totals.totalCents) + FakePdfTail;
  }
  // Paints as the record does: from the facts of the first reading and a second reading.
  bool RecordPdf(const print::RecordFacts& given, const print::EnvelopePass& pass,
                 std::FILE* out) override {
    ++documents;
    if (outOfMemory) throw std::bad_alloc();
    facts.push_back(given);
    envelopes.emplace_back();
    pass([this](const Envelope& envelope) { envelopes.back().push_back(envelope); });
    const std::string bytes =
        "%PDF record " + std::to_string(given.totals.totalCents) + FakePdfTail;
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  }
  int documents = 0;
  bool outOfMemory = false;
  std::vector<PayrollPlan> plans;
  std::vector<print::RecordFacts> facts;
  std::vector<std::vector<Envelope>> envelopes;
};

}  // namespace pavenzo::testing
