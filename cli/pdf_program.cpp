#include "cli/pdf_program.h"

#ifdef __linux__
#include <cerrno>
#include <climits>
#include <string>

#include <unistd.h>
#endif

#ifndef PAVENZO_PDF_PROGRAM_FOLDER
#define PAVENZO_PDF_PROGRAM_FOLDER "."
#endif

namespace pavenzo::cli {

#ifdef __linux__

namespace {

// The folder of the running program, found through the link the kernel keeps for it: argv[0]
// need not name a path at all.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

void RunPdfProgram(char** argv) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return;
  char* const name = argv[0];
  for (const std::string& candidate :
       {folder + "/pavenzo-pdf", folder + "/" PAVENZO_PDF_PROGRAM_FOLDER "/pavenzo-pdf"}) {
    argv[0] = const_cast<char*>(candidate.c_str());
    execv(candidate.c_str(), argv);
    // Not there or not runnable: the next place, then the caller's message.
  }
  argv[0] = name;
}

#else

// Elsewhere the command is either built with Qt and paints the PDF itself, or has none.
void RunPdfProgram(char**) {}

#endif

}  // namespace pavenzo::cli
