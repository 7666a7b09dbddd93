#pragma once

namespace pavenzo {

// How many processors this program may run on at once: those its affinity allows where the
// system says (taskset, a container's limit), else all the machine has. At least 1.
unsigned UsableProcessors();

}  // namespace pavenzo
