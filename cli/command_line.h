#pragma once

#include <string>
#include <vector>

namespace pavenzo::cli {

// The arguments after the program's name, in UTF-8. On Windows they are read from the wide
// command line, since argv there is in the ANSI code page and loses other characters.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The standard streams carry bytes as they are: no CR LF translation, no end at Ctrl-Z.
void UseBinaryStandardStreams();

}  // namespace pavenzo::cli
