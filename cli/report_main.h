#pragma once

#include "cli/report_command.h"

namespace pavenzo::cli {

// The whole program around RunReportCommand: binary standard streams, a UTF-8 console, the
// system's automation, and the arguments as the system passed them.
int RunReportMain(int argc, char** argv, const PdfSupport& pdf);

}  // namespace pavenzo::cli
