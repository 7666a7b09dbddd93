#pragma once

#include <string>
#include <vector>

namespace pavenzo::cli {

// The arguments after the program's name, in UTF-8. On Windows they are read from the wide
// command line, since argv there is in the ANSI code page and loses other characters.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The standard streams carry bytes as they are: no CR LF translation, no end at Ctrl-Z.
void UseBinaryStandardStreams();

// While it lives, a Windows console shows the command's UTF-8 output as UTF-8, not in the
// console's OEM code page; the console gets its own code page back at the end, so the shell that
// started the command is left as it was. Elsewhere, and where no console is attached, it does
// nothing.
class Utf8Console {
 public:
  Utf8Console();
  // Gives the console its code page back on Windows, so it cannot be trivial there.
  ~Utf8Console();  // NOLINT(performance-trivially-destructible)
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  // Kept on Windows only.
  [[maybe_unused]] unsigned previousCodePage_ = 0;
};

}  // namespace pavenzo::cli
