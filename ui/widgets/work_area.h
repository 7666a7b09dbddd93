#pragma once

#include <algorithm>

namespace pavenzo {

// Where a window of `length` starts when it is centred in the work area along one axis. A work
// area shorter than the window would put the start outside it, and with it the logo and the
// buttons, the only way to move the window; so it never starts before the work area does.
constexpr int CenteredStart(int areaStart, int areaLength, int length) {
  return std::max(areaStart, areaStart + (areaLength - length) / 2);
}

}  // namespace pavenzo
