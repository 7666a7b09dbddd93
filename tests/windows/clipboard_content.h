#pragma once

#include <optional>
#include <string>

#include <windows.h>

// The Windows clipboard as another program sees it: what the tests put there beforehand and
// read back afterwards.
namespace pavenzo::comtest {

// The whole block held in this format (it may be larger than what was put there), or nothing
// when the clipboard cannot be opened or holds no such format.
std::optional<std::string> ClipboardBytes(UINT format);

// The single-byte text, without its terminating zero; empty when there is none.
std::string ClipboardText();

// Replaces the content by this single-byte text; false when the clipboard cannot be opened.
bool PutOnClipboard(const std::string& text);

}  // namespace pavenzo::comtest
