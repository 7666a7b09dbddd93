#pragma once

#include "cli/command_io.h"
#include "cli/pdf_output.h"
#include "platform/automation.h"

#include <functional>
#include <string>
#include <vector>

namespace pavenzo::cli {

// How the command comes to a PDF: it paints one itself (a build that links Qt), or it hands the
// whole command line on to the program that can, before anything is read. With neither, --pdf
// ends with a message.
struct PdfSupport {
  PdfOutput* output = nullptr;
  // Puts that program in this one's place; returns only where it cannot be started.
  std::function<void()> handOff;
};

// Runs pavenzo-report with the arguments after the program's name. Standard output gets
// nothing unless the command succeeds or falls back from Word.
int RunReportCommand(const std::vector<std::string>& args, Streams streams,
                     automation::Automation& automation, const PdfSupport& pdf = {});

}  // namespace pavenzo::cli
