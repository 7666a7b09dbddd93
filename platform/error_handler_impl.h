/*
 * Turns a std::exception from the command into a shown message; other thrown types pass through.
 */
#pragma once

#include <exception>

namespace pavenzo {

template <typename Command>
bool RunGuarded(ErrorHandler& handler, Command&& command) {
  try {
    command();
    return true;
  } catch (const std::exception& error) {
    handler.ShowError(error.what());
    return false;
  }
}

}  // namespace pavenzo
