#include "cli/report_main.h"

#include "cli/command_line.h"
#include "platform/automation.h"
#include "platform/standard_descriptors.h"
#include "platform/system_input.h"

#include <iostream>

namespace pavenzo::cli {

int RunReportMain(int argc, char** argv, const PdfSupport& pdf) {
  HoldClosedStandardDescriptors();
  UseBinaryStandardStreams();
  const Utf8Console console;
  const auto automation = automation::MakeSystemAutomation();
  // Not std::cin: it takes a read error for the end of the input.
  SystemInput in;
  return RunReportCommand(CommandLineArguments(argc, argv), {in, std::cout, std::cerr}, *automation,
                          pdf);
}

}  // namespace pavenzo::cli
