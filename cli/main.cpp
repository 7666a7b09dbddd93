#include "cli/command_line.h"
#include "cli/report_command.h"
#include "platform/automation.h"

#include <iostream>

int main(int argc, char** argv) {
  pavenzo::cli::UseBinaryStandardStreams();
  const pavenzo::cli::Utf8Console console;
  const auto automation = pavenzo::automation::MakeSystemAutomation();
  return pavenzo::cli::RunReportCommand(pavenzo::cli::CommandLineArguments(argc, argv),
                                        {std::cin, std::cout, std::cerr}, *automation);
}
