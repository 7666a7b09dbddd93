#pragma once

#include "cli/pdf_output.h"

#include <memory>

class QGuiApplication;

namespace pavenzo::cli {

// Paints the PDF with Qt. Qt's painting needs an application object, which is made at the first
// document, on the offscreen platform unless one is named, so that no display is needed.
class QtPdfOutput : public PdfOutput {
 public:
  QtPdfOutput();
  ~QtPdfOutput() override;

  std::string ReportPdf(const PayoutSheet& sheet) override;
  std::string PayrollPdf(const PayrollPlan& plan) override;
  bool RecordPdf(const print::RecordFacts& facts, const print::EnvelopePass& pass,
                 std::FILE* out) override;

 private:
  void EnsureApplication();

  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace pavenzo::cli
