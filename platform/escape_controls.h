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

// The same for a text that may be of any length: its first 40 bytes at most, cut before a
// character rather than inside one, and "…" where something was left off.
std::string EscapedExcerpt(std::string_view text);

}  // namespace pavenzo
