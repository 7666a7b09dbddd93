#pragma once

#include <optional>
#include <string>

namespace pavenzo {

// The system clipboard. Every call raises PlatformError("Zwischenablage kann nicht geöffnet
// werden") when the clipboard cannot be opened; the old content then stays.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the content with a report given as its Windows-1252 bytes.
  virtual void SetReport(const std::string& cp1252) = 0;
  // Replaces the content with plain UTF-8 text (copying a field).
  virtual void SetText(const std::string& utf8) = 0;
  // The plain text on the clipboard as UTF-8, or nothing when it holds no text.
  virtual std::optional<std::string> Text() const = 0;
};

}  // namespace pavenzo
