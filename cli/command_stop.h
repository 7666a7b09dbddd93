#pragma once

#include <string>

namespace pavenzo::cli {

// A failure that ends the command with a German message on standard error and its status.
struct Stop {
  int status;
  std::string message;
};

}  // namespace pavenzo::cli
