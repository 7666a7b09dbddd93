#pragma once

#include <string_view>

namespace pavenzo {

// Writes all of `bytes` to a POSIX file descriptor, going on after a partial write or an
// interruption; false at the first failure, which errno then names. Not on Windows.
bool WriteToDescriptor(int descriptor, std::string_view bytes);

}  // namespace pavenzo
