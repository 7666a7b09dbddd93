#pragma once

#include "core/denominations.h"

#include <istream>
#include <stdexcept>

namespace pavenzo {

// A till file that cannot be read as such; the message is German and names the line.
class TillFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a till holds, one "VALUE;COUNT" a line ("2;50": fifty 2 € coins), the value written as
// a persons list writes denominations; empty lines are passed over, each value comes once.
// Raises TillFileError for anything else, std::ios_base::failure where the stream fails.
PieceCounts ReadTill(std::istream& in);

}  // namespace pavenzo
