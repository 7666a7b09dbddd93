#pragma once

#include "cli/stdout_clipboard.h"

#include <string>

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

}  // namespace pavenzo::cli
