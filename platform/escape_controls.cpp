/*
 * Walks the text by code point, copying ordinary characters as their original bytes and spelling
 * the others in hex; the excerpt is cut first and escaped afterwards.
 */
#include "platform/escape_controls.h"

#include "platform/utf8.h"

namespace pavenzo {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Writes two digits only, so callers must pass values below 256.
void AppendEscaped(std::string& out, const char* prefix, unsigned value) {
  out += prefix;
  out += HexDigits[(value >> 4) & 0x0F];
  out += HexDigits[value & 0x0F];
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t codePoint = NextCodePoint(text, pos);
    if (codePoint == InvalidCodePoint) {
      // NextCodePoint has already moved pos on, so each byte it rejected gets its own escape.
      for (std::size_t i = start; i < pos; ++i) {
        AppendEscaped(out, "\\x", static_cast<unsigned char>(text[i]));
      }
    } else if (codePoint < 0x20 || codePoint == 0x7F) {
      AppendEscaped(out, "\\x", codePoint);
    } else if (codePoint >= 0x80 && codePoint < 0xA0) {
      AppendEscaped(out, "\\u00", codePoint);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

std::string EscapedExcerpt(std::string_view text) {
  constexpr std::size_t Shown = 40;
  if (text.size() <= Shown) return EscapeControls(text);
  // Steps back over continuation bytes: a three-byte character starting at byte 39 moves the cut
  // from 40 to 39.
  std::size_t end = Shown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return EscapeControls(text.substr(0, end)) + "…";
}

}  // namespace pavenzo
