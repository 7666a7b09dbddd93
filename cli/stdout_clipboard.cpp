/*
 * Writes to a stream what would go onto a clipboard: a report byte for byte or as UTF-8 with
 * native line ends, a plain text with one line end added.
 */
#include "cli/stdout_clipboard.h"

#include "platform/cp1252.h"

namespace pavenzo::cli {
namespace {

// The report's CR LF become the system's line ends.
std::string WithNativeLineEnds(const std::string& utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A lone CR or LF is copied as it stands.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
      text += NativeLineEnd;
      ++i;
    } else {
      text += utf8[i];
    }
  }
  return text;
}

}  // namespace

void StandardOutputClipboard::SetReport(const std::string& cp1252) {
  used_ = true;
  if (format_ == Format::ExactBytes) {
    out_ << cp1252;
  } else {
    out_ << WithNativeLineEnds(Cp1252ToUtf8(cp1252));
  }
}

void StandardOutputClipboard::SetText(const std::string& utf8) {
  used_ = true;
  out_ << utf8 << NativeLineEnd;
}

}  // namespace pavenzo::cli
