/*
 * Spells arbitrary text as an amount in words, in styles 0 to 3 with and without a capital, and
 * checks that the result is well-formed and under 1000 bytes.
 */
#include "core/amount_in_words.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The words are built from whole UTF-8 pieces only, so they must stay valid UTF-8.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 means 2, 0xE2 means 3. A stray continuation byte or a
    // four-byte lead gives 0 and fails.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int style = 0; style <= 3; ++style) {
    for (bool capital : {false, true}) {
      const std::string words = pavenzo::AmountInWords(text, style, capital);
      FUZZ_CHECK(IsUtf8(words));
      FUZZ_CHECK(words.size() < 1000);
    }
  }
  return 0;
}
