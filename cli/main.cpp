#include "cli/command_line.h"
#include "cli/report_command.h"
#include "platform/automation.h"
#include "platform/system_input.h"

#include <iostream>

int main(int argc, char** argv) {
  pavenzo::cli::UseBinaryStandardStreams();
  const pavenzo::cli::Utf8Console console;
  const auto automation = pavenzo::automation::MakeSystemAutomation();
  // Not std::cin: it takes a read error for the end of the input.
  pavenzo::SystemInput in;
  return pavenzo::cli::RunReportCommand(pavenzo::cli::CommandLineArguments(argc, argv),
                                        {in, std::cout, std::cerr}, *automation);
}
