#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavenzo {

// What the program's command line asks for. It is read before the window system is reached, so
// that --help, --version and a wrong word answer the same with a display or without one.
struct StartOptions {
  enum class Answer { Window, Help, Version, Refused };
  Answer answer = Answer::Window;
  // The value file to open.
  std::optional<std::string> file;
  // For a refused command line, what was wrong, in German.
  std::string error;
};

// `words` without the program's name. Qt's own options (-platform xcb, -style=fusion, ...) are
// passed over with their values: Qt takes them itself once it starts.
StartOptions ReadStartOptions(const std::vector<std::string_view>& words);

// The text of --help.
extern const char* const StartHelpText;

}  // namespace pavenzo
