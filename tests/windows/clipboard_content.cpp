/*
 * Reading and writing each open the clipboard, do all their work and close it again, because no
 * other program can open it in between.
 */
#include "tests/windows/clipboard_content.h"

#include <cstring>

namespace pavenzo::comtest {

std::optional<std::string> ClipboardBytes(UINT format) {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> bytes;
  if (HANDLE data = GetClipboardData(format)) {
    const char* text = static_cast<const char*>(GlobalLock(data));
    bytes = std::string(text, GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

std::string ClipboardText() {
  const std::optional<std::string> bytes = ClipboardBytes(CF_TEXT);
  // Building from c_str() stops at the first zero, which drops the terminator and any surplus
  // bytes of the block.
  return bytes ? std::string(bytes->c_str()) : std::string();
}

bool PutOnClipboard(const std::string& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // One byte more for the terminating zero that CF_TEXT requires.
  const std::size_t size = text.size() + 1;
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(data), text.c_str(), size);
  GlobalUnlock(data);
  const bool put = SetClipboardData(CF_TEXT, data) != nullptr;
  CloseClipboard();
  return put;
}

}  // namespace pavenzo::comtest
