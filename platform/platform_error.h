#pragma once

#include <stdexcept>
#include <string>

namespace pavenzo {

// An error of the platform's services (files, clipboard) whose message is the German text the
// user sees. The window's error guard shows it and the program goes on.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pavenzo
