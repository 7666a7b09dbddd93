#pragma once

#include <string>
#include <vector>

namespace pavenzo {

// The message for a sheet that the workbook does not hold, with the names it does hold.
std::string MissingSheetMessage(const std::string& sheet, const std::vector<std::string>& names);

}  // namespace pavenzo
