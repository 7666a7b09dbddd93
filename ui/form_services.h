#pragma once

#include "platform/automation.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"
#include "ui/widgets/file_dialogs.h"

namespace pavenzo {

// Everything the main window needs from outside, handed in so that tests pass doubles.
struct Form1Services {
  Clipboard& clipboard;
  Beeper& beeper;
  ErrorHandler& errors;
  automation::Automation& automation;
  FileDialogs& dialogs;
};

}  // namespace pavenzo
