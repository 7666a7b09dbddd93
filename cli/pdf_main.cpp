#include "cli/qt_pdf_output.h"
#include "cli/report_main.h"

// pavenzo-report with Qt linked, for the PDF: pavenzo-report hands --pdf on to it.
int main(int argc, char** argv) {
  pavenzo::cli::QtPdfOutput pdf;
  return pavenzo::cli::RunReportMain(argc, argv, {&pdf, {}});
}
