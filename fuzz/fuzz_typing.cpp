#include "core/amount.h"
#include "core/typing.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The first byte says how many characters the field keeps; the rest is typed or pasted text.
// Whatever comes, a paste is a piece of the clipboard's first line that fits the field, and the
// menus paste only what reads back as an amount or a count the count field shows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t kept = data[0] % 16;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  for (pavenzo::Column column : {pavenzo::Column::Amount, pavenzo::Column::Count}) {
    const std::string pasted = pavenzo::PastedText(column, text, kept);
    FUZZ_CHECK(pavenzo::FirstLine(text).substr(0, pasted.size()) == pasted);
    FUZZ_CHECK(pasted.find_first_of("\r\n") == std::string::npos);
    if (kept >= pavenzo::MaxTypedLength(column)) FUZZ_CHECK(pasted.empty());

    if (pavenzo::TakesTyping(column, text, kept) && text != "\b") {
      FUZZ_CHECK(kept + text.size() <= pavenzo::MaxTypedLength(column));
      for (char key : text) {
        FUZZ_CHECK(column == pavenzo::Column::Amount ? pavenzo::AmountKeyPress(key)
                                                     : pavenzo::CountKeyPress(key));
      }
    }
  }

  if (const std::optional<std::string> amount = pavenzo::PastedAmount(text)) {
    FUZZ_CHECK(pavenzo::ParseAmount(*amount) >= 0);
  }
  if (const std::optional<std::string> count = pavenzo::PastedCount(text)) {
    FUZZ_CHECK(*count == text);
    FUZZ_CHECK(*pavenzo::ParseCount(text) <= pavenzo::MaxFieldCount);
  }
  return 0;
}
