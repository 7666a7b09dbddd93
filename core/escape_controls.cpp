/*
 * Makes control characters and malformed UTF-8 visible as escapes and copies other text unchanged.
 * EscapeControls handles ASCII bytes itself and asks SequenceLength about the rest. Each round
 * moves on by one byte or one whole sequence, so the loop ends for any input.
 */
#include "core/escape_controls.h"

namespace pavenzo {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, const char* prefix, unsigned char value) {
  out += prefix;
  out += HexDigits[value >> 4];
  out += HexDigits[value & 0x0F];
}

// The length of the well-formed UTF-8 sequence at `pos`, or 0 where the bytes are none.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The second byte's range is narrowed for four leads: E0 and F0 would otherwise admit overlong
    // forms, ED surrogates, and F4 values above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - pos < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (byte < low || byte > high) return 0;
    // The narrowed range holds for the second byte alone; later ones span 80 to BF.
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    if (byte < 0x80) {
      AppendEscaped(out, "\\x", byte);
      ++pos;
      continue;
    }
    const std::size_t length = SequenceLength(text, pos);
    if (length == 0) {
      // Just this byte is escaped and the scan resumes behind it, so the bytes E2 82 41 become
      // \xE2\x82A and the A survives.
      AppendEscaped(out, "\\x", byte);
      ++pos;
    } else if (byte == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0) {
      // U+0080 to U+009F, whose UTF-8 form is C2 80 to C2 9F.
      AppendEscaped(out, "\\u00", static_cast<unsigned char>(text[pos + 1]));
      pos += length;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

}  // namespace pavenzo
