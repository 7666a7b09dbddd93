#include "cli/fallback_clipboard.h"

#include "platform/platform_error.h"

#ifdef _WIN32
#include "platform/single_byte_clipboard.h"
#endif

namespace pavenzo::cli {

void FallbackClipboard::SetReport(const std::string& cp1252) {
#ifdef _WIN32
  try {
    PutSingleByteText(cp1252);
    used_ = Target::SystemClipboard;
    return;
  } catch (const PlatformError&) {
    // Another program holds the clipboard: the list must not be lost, so it is printed.
  }
#endif
  standardOutput_.SetReport(cp1252);
  used_ = Target::StandardOutput;
}

}  // namespace pavenzo::cli
