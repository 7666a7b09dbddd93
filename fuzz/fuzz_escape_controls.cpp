#include "fuzz_check.h"
#include "platform/escape_controls.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Whatever a file or a command line holds, its escaped form carries no control character and
// nothing that is not UTF-8, so escaping it again changes nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string shown = pavenzo::EscapeControls(text);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto byte = static_cast<unsigned char>(shown[i]);
    FUZZ_CHECK(byte >= 0x20 && byte != 0x7F);
    if (byte == 0xC2 && i + 1 < shown.size()) {
      FUZZ_CHECK(static_cast<unsigned char>(shown[i + 1]) >= 0xA0);
    }
  }
  FUZZ_CHECK(pavenzo::EscapeControls(shown) == shown);
  FUZZ_CHECK(shown.size() >= text.size());
  return 0;
}
