#pragma once

#include <string>
#include <vector>

namespace pavenzo::comtest {

// Everything that one successful Word report of the example sheet (5027,50 × 1, 2988,91 × 3,
// 2103,75 × 7, 1999,75 × 21) sends to the fake's Application number `app`, as it records it.
std::vector<std::string> ExampleReportCalls(int app);

// One call a line, so that a mismatch shows as a diff of the two sequences.
std::string Lines(const std::vector<std::string>& calls);

}  // namespace pavenzo::comtest
