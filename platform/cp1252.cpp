#include "platform/cp1252.h"

#include "platform/utf8.h"

#include <array>

namespace pavenzo {
namespace {

// Bytes 128 to 159. The five bytes that Windows-1252 leaves undefined stand for the control
// characters of the same number, as Windows itself decodes them, so every byte survives a
// round trip through the program.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return HighControls[byte - 0x80];
  return byte;
}

char ByteOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (std::size_t i = 0; i < HighControls.size(); ++i) {
    if (HighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t codePoint = NextCodePoint(utf8, pos);
    bytes += codePoint == InvalidCodePoint ? '?' : ByteOf(codePoint);
  }
  return bytes;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  AppendCp1252AsUtf8(utf8, bytes);
  return utf8;
}

void AppendCp1252AsUtf8(std::string& utf8, std::string_view bytes) {
  // Runs of ASCII, by far the most of any value file, are the same in both and go over whole.
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = pos;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
    utf8.append(bytes.substr(pos, end - pos));
    if (end == bytes.size()) return;
    AppendUtf8(utf8, CodePointOf(static_cast<unsigned char>(bytes[end])));
    pos = end + 1;
  }
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
  std::u16string wide;
  wide.reserve(bytes.size());
  for (const char byte : bytes) {
    wide += static_cast<char16_t>(CodePointOf(static_cast<unsigned char>(byte)));
  }
  return wide;
}

}  // namespace pavenzo
