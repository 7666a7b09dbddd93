#pragma once

#include "cli/stdout_clipboard.h"
#include "platform/clipboard.h"

#include <ostream>
#include <string>

namespace pavenzo::cli {

// Where the Word report's fallback puts the list: on the system clipboard where the command
// has one (Windows), as the window does; on standard output where it has none, or where the
// clipboard cannot be opened.
class FallbackClipboard : public Clipboard {
 public:
  enum class Target { None, SystemClipboard, StandardOutput };

  FallbackClipboard(std::ostream& out, StandardOutputClipboard::Format format)
      : standardOutput_(out, format) {}

  void SetReport(const std::string& cp1252) override;
  void SetText(const std::string& utf8) override { standardOutput_.SetText(utf8); }
  std::optional<std::string> Text() const override { return std::nullopt; }

  Target Used() const { return used_; }

 private:
  StandardOutputClipboard standardOutput_;
  Target used_ = Target::None;
};

}  // namespace pavenzo::cli
