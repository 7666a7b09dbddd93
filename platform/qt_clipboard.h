#pragma once

#include "platform/clipboard.h"

namespace pavenzo {

// The system clipboard through QClipboard. A report leaves as the single-byte text on Windows,
// where other programs expect it so, and as the platform's Unicode text elsewhere.
class QtClipboard : public Clipboard {
 public:
  QtClipboard() = default;

  void SetReport(const std::string& cp1252) override;
  void SetText(const std::string& utf8) override;
  std::optional<std::string> Text() const override;
};

}  // namespace pavenzo
