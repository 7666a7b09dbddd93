#pragma once

#include "cli/report_command.h"
#include "cli/stdout_clipboard.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pavenzo::cli {

inline std::string Fixture(const std::string& name) {
  return std::string(FIXTURE_DIR) + "/" + name;
}

// Text output ends its lines as the system does.
inline std::string Native(const std::string& text) {
  std::string native;
  for (const char ch : text) native += ch == '\n' ? std::string(NativeLineEnd) : std::string(1, ch);
  return native;
}

// What one run of the command left: its status and both streams.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the command once with `in` as its standard input and catches what it writes; `services`
// are what RunReportCommand takes after the streams (Word's automation, the PDF painting).
template <typename... Services>
CommandRun RunCaught(const std::vector<std::string>& args, std::istream& in,
                     Services&&... services) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunReportCommand(args, {in, out, err}, std::forward<Services>(services)...);
  return {status, out.str(), err.str()};
}

}  // namespace pavenzo::cli
