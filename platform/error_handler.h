#pragma once

#include <string>

namespace pavenzo {

// Shows an error's German message and lets the program go on.
class ErrorHandler {
 public:
  virtual ~ErrorHandler() = default;
  virtual void ShowError(const std::string& message) = 0;
};

// Runs a command; a PlatformError (or any other std::exception) that escapes it is shown
// through the handler instead of ending the program. Returns whether the command ran through.
template <typename Command>
bool RunGuarded(ErrorHandler& handler, Command&& command);

}  // namespace pavenzo

#include "platform/error_handler_impl.h"
