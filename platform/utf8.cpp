/*
 * Decodes UTF-8 one code point per call, checking each following byte against the range its lead
 * allows, and turns UTF-8 text into paths.
 */
#include "platform/utf8.h"

namespace pavenzo {

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  // `pos` must lie below the size, since this byte is read unchecked.
  const auto lead = static_cast<unsigned char>(utf8[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return InvalidCodePoint;
  }
  // For E2 82 AC the mask 0x7F >> 3 keeps 2 of E2; six bits from each further byte then give 0x82
  // and 0x20AC.
  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (pos >= utf8.size()) return InvalidCodePoint;
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < low || byte > high) return InvalidCodePoint;
    codePoint = (codePoint << 6) | (byte & 0x3F);
    ++pos;
    low = 0x80;
    high = 0xBF;
  }
  return codePoint;
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

}  // namespace pavenzo
