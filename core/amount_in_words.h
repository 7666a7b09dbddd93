#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pavenzo {

// The amount written out in German words. `text` is in German notation, as the sum shows it.
// Style 0: the whole number only; 1: "Komma" and the decimals; 2: "Euro" and the cents as a
// number; 3: "Euro und ... Cent", as the reports use it. Returns "" for a text that is no number.
std::string AmountInWords(std::string_view text, int style, bool capital);
// The same for an exact number of cents, as the sum holds it: the words of its display text.
std::string AmountInWords(std::int64_t cents, int style, bool capital);

// The building blocks, exposed for tests.
std::string DigitWord(char ch);
std::string TwoDigitWords(std::string_view digits, std::string_view prefix,
                          std::string_view suffix);
std::string ThreeDigitWords(std::string_view digits, std::string_view prefix,
                            std::string_view suffix);
std::string GroupWords(std::string_view digits, std::string_view prefix, std::string_view suffix,
                       std::string_view singular, std::string_view plural, std::string_view scale);

}  // namespace pavenzo
