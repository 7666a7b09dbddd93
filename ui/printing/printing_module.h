#pragma once

namespace pavenzo {

class Printing;

// The one symbol of the printing module, looked up by this name when the window loads it.
constexpr auto PrintingEntryName = "pavenzo_printing";
using PrintingEntry = Printing* (*)();

}  // namespace pavenzo
