// The Windows clipboard itself, under Wine: the report goes onto it as single-byte text with
// its terminating zero, and a clipboard that another holder keeps open is reported in German.
#include "platform/single_byte_clipboard.h"

#include "platform/platform_error.h"
#include "tests/windows/clipboard_content.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include <windows.h>

namespace pavenzo {
namespace {

TEST(SingleByteClipboard, HoldsTheBytesWithTheirZeroAsSingleByteText) {
  const std::string report =
      "St\xfc"
      "ckelungsliste\r\nSumme:   1,00  \x80\r\n";
  PutSingleByteText(report);
  const std::optional<std::string> held = comtest::ClipboardBytes(CF_TEXT);
  ASSERT_TRUE(held.has_value());
  // The block may be larger than asked for; the text ends at its zero.
  ASSERT_GE(held->size(), report.size() + 1);
  EXPECT_EQ(held->substr(0, report.size() + 1), report + '\0');
  // Read as Unicode, the bytes are Windows-1252: byte 128 is the euro sign.
  const std::optional<std::string> wide = comtest::ClipboardBytes(CF_UNICODETEXT);
  ASSERT_TRUE(wide.has_value());
  const std::wstring text(reinterpret_cast<const wchar_t*>(wide->data()), report.size());
  EXPECT_EQ(text.substr(2, 1), L"\u00fc");
  EXPECT_EQ(text.substr(report.size() - 3, 1), L"\u20ac");
}

TEST(SingleByteClipboard, AClipboardHeldElsewhereRaisesAndKeepsItsContent) {
  PutSingleByteText("alt");
  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    const bool open = OpenClipboard(nullptr);
    SetEvent(opened);
    WaitForSingleObject(done, 10000);
    if (open) CloseClipboard();
  });
  WaitForSingleObject(opened, 10000);
  try {
    PutSingleByteText("neu");
    ADD_FAILURE() << "no error raised";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(), "Zwischenablage kann nicht geöffnet werden");
  }
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);
  EXPECT_EQ(comtest::ClipboardText(), "alt");
}

}  // namespace
}  // namespace pavenzo
