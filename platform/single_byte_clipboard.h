#pragma once

#include <string>

namespace pavenzo {

// Windows only: replaces the clipboard's content with single-byte text (CF_TEXT) and nothing
// else, the form that older programs paste. Raises PlatformError("Zwischenablage kann nicht
// geöffnet werden") when another program holds the clipboard; the old content then stays.
void PutSingleByteText(const std::string& bytes);

}  // namespace pavenzo
