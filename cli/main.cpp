/*
 * Runs the report command without a PDF painter, supplying RunPdfProgram instead.
 */
#include "cli/pdf_program.h"
#include "cli/report_main.h"

int main(int argc, char** argv) {
  return pavenzo::cli::RunReportMain(argc, argv,
                                     {nullptr, [argv] { pavenzo::cli::RunPdfProgram(argv); }});
}
