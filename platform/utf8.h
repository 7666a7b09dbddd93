#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace pavenzo {

inline constexpr char32_t InvalidCodePoint = 0xFFFFFFFF;

// Reads one code point of UTF-8 at `pos` and moves past it. A malformed sequence yields
// InvalidCodePoint and is skipped only as far as it could still have been valid, so one broken
// character is one error and the byte that broke it starts afresh. The allowed range of the
// second byte rules out overlong forms, surrogate halves and code points beyond U+10FFFF.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// A path the program holds as UTF-8. On Windows a narrow path would be read in the ANSI code page.
std::filesystem::path PathFromUtf8(std::string_view utf8);

}  // namespace pavenzo
