#include "core/german_number.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reading any text must not fail, and whatever it reads must write out and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<double> value = pavenzo::ReadGermanNumber(text);
  if (!value || !std::isfinite(*value)) return 0;

  const std::string canonical = pavenzo::CanonicalText(*value);
  FUZZ_CHECK(canonical.find('e') == std::string::npos);
  std::optional<double> again = pavenzo::ReadGermanNumber(canonical);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(pavenzo::CanonicalText(*again) == canonical);

  const std::string money = pavenzo::FormatMoney(*value);
  FUZZ_CHECK(money.size() >= 4);
  FUZZ_CHECK(money[money.size() - 3] == ',');
  return 0;
}
