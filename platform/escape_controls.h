#pragma once

#include <string>
#include <string_view>

namespace pavenzo {

// A text from outside (a line of a file, a file name, a word of the command line) as a message
// may quote it: control characters cannot reach the user's terminal or dialog, so a crafted file
// cannot move the cursor, recolour the screen or hide the rest of the message. C0 controls, DEL
// and bytes that are not UTF-8 become "\xHH", the C1 controls U+0080 to U+009F "\u00HH" (terminals
// read some of them as the start of an escape sequence). Everything else stays as it is.
std::string EscapeControls(std::string_view text);

}  // namespace pavenzo
