#pragma once

#include <string>
#include <string_view>

namespace pavenzo {

// Single-byte Windows-1252 text, used wherever bytes leave or enter the program. A character
// that Windows-1252 cannot hold becomes "?"; invalid UTF-8 does too.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);
// Appends the bytes' UTF-8 to `utf8`, so that a long text is converted as it arrives.
void AppendCp1252AsUtf8(std::string& utf8, std::string_view bytes);
std::u16string Cp1252ToUtf16(std::string_view bytes);

}  // namespace pavenzo
