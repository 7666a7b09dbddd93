#pragma once

namespace pavenzo {

// Gives each of the standard descriptors 0, 1 and 2 that the caller left closed a stand-in on
// the null device, before anything else is opened: otherwise the next file opened would take
// its number, and output meant for standard output would land in that file. The stand-ins
// fail as a closed descriptor would: reading standard input and writing standard output give an
// error (so output that cannot go anywhere is a failure, not a success), while messages for a
// closed standard error vanish. Does nothing where the system has no such descriptors.
void HoldClosedStandardDescriptors();

}  // namespace pavenzo
