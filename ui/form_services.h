#pragma once

#include "platform/automation.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"

#include <optional>
#include <string>

class QWidget;

namespace pavenzo {

// The open and save dialogs of the value files. Tests replace them, so no test ever waits on a
// modal window. Each returns the chosen path, or nothing when the user cancels.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::string> AskSavePath(QWidget* parent) = 0;
  virtual std::optional<std::string> AskOpenPath(QWidget* parent) = 0;
  // The file at `path` was saved or loaded; the next dialog may start in its folder.
  virtual void Succeeded(const std::string& path) = 0;
};

// Everything the main window needs from outside, handed in so that tests pass doubles.
struct Form1Services {
  Clipboard& clipboard;
  Beeper& beeper;
  ErrorHandler& errors;
  automation::Automation& automation;
  FileDialogs& dialogs;
};

}  // namespace pavenzo
