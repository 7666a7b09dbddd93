/*
 * Repeats POSIX write until the whole view is out, on non-Windows builds only.
 */
#include "platform/descriptor_write.h"

#ifndef _WIN32
#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace pavenzo {

bool WriteToDescriptor(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero ends it too, or the loop could spin forever.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace pavenzo
#endif
