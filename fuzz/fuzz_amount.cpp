/*
 * Feeds arbitrary bytes to the count and amount parsers, checks the range of what they accept, and
 * sends an accepted amount through its money format and back.
 */
#include "core/amount.h"
#include "core/german_number.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any text is an amount or not; a valid amount survives its display form unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (std::optional<std::int64_t> count = pavenzo::ParseCount(text)) {
    FUZZ_CHECK(*count >= 0 && *count <= pavenzo::MaxCount);
  }

  const double value = pavenzo::ParseAmount(text);
  // A negative value is how ParseAmount refuses a text.
  if (value < 0) return 0;
  FUZZ_CHECK(value <= pavenzo::MaxAmount);
  const std::string display = pavenzo::FormatMoney(value);
  FUZZ_CHECK(display.size() <= 12);
  const double again = pavenzo::ParseAmount(display);
  FUZZ_CHECK(again >= 0);
  // Compares canonical texts, so the two doubles need not be bit for bit equal.
  FUZZ_CHECK(pavenzo::CanonicalText(again) == pavenzo::CanonicalText(value));
  return 0;
}
