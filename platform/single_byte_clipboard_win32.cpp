#include "platform/single_byte_clipboard.h"

#include "platform/platform_error.h"

#include <cstring>

#include <windows.h>

namespace pavenzo {
namespace {

// The clipboard needs an owner window, or setting data may fail; a message-only window serves.
HWND OwnerWindow() {
  static const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                             nullptr, GetModuleHandleW(nullptr), nullptr);
  return window;
}

[[noreturn]] void CannotOpen() {
  throw PlatformError("Zwischenablage kann nicht geöffnet werden");
}

// Global memory holding the bytes and their terminating zero; the clipboard takes it over.
HGLOBAL CopyToGlobal(const std::string& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  if (memory == nullptr) return nullptr;
  void* target = GlobalLock(memory);
  if (target == nullptr) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(target, bytes.c_str(), bytes.size() + 1);
  GlobalUnlock(memory);
  return memory;
}

}  // namespace

void PutSingleByteText(const std::string& bytes) {
  HGLOBAL memory = CopyToGlobal(bytes);
  if (memory == nullptr) CannotOpen();
  if (!OpenClipboard(OwnerWindow())) {
    GlobalFree(memory);
    CannotOpen();
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_TEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) {
    GlobalFree(memory);
    CannotOpen();
  }
}

}  // namespace pavenzo
