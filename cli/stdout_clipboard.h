#pragma once

#include "platform/clipboard.h"

#include <ostream>
#include <string>

namespace pavenzo::cli {

// The clipboard of a command line: what would go onto it is written to standard output, as
// UTF-8 text with the system's line ends, or as the report's exact bytes.
class StandardOutputClipboard : public Clipboard {
 public:
  enum class Format { Text, ExactBytes };

  StandardOutputClipboard(std::ostream& out, Format format) : out_(out), format_(format) {}

  void SetReport(const std::string& cp1252) override;
  void SetText(const std::string& utf8) override;
  // A command line has nothing to paste.
  std::optional<std::string> Text() const override { return std::nullopt; }

  // Whether anything was written, so whether a report took this way.
  bool Used() const { return used_; }

 private:
  std::ostream& out_;
  Format format_;
  bool used_ = false;
};

// The line end that text output uses here.
#ifdef _WIN32
inline constexpr const char* NativeLineEnd = "\r\n";
#else
inline constexpr const char* NativeLineEnd = "\n";
#endif

}  // namespace pavenzo::cli
