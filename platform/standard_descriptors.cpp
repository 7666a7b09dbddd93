#include "platform/standard_descriptors.h"

#ifndef _WIN32
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace pavenzo {

void HoldClosedStandardDescriptors() {
#ifndef _WIN32
  // Opened the wrong way round on purpose: a read from a write-only descriptor and a write to a
  // read-only one fail with EBADF, as they would on the closed descriptor.
  constexpr int Modes[] = {O_WRONLY, O_RDONLY, O_WRONLY};
  for (int descriptor = 0; descriptor < 3; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, since those below it are open by now.
    const int standIn = open("/dev/null", Modes[descriptor]);
    if (standIn >= 0 && standIn != descriptor) {
      dup2(standIn, descriptor);
      close(standIn);
    }
  }
#endif
}

}  // namespace pavenzo
