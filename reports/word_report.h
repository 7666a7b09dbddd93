#pragma once

#include "core/sheet.h"
#include "platform/automation.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"

#include <functional>

namespace pavenzo {

// Builds the result as a Word document through automation, falling back to the clipboard.
class WordReport {
 public:
  struct Dependencies {
    automation::Automation& automation;
    Clipboard& clipboard;
    Beeper& beeper;
    // Called with true when the hourglass is to show, with false when the cursor returns.
    std::function<void(bool busy)> setBusyCursor;
  };

  explicit WordReport(Dependencies dependencies);
  // Asks the Word instance created last to quit, ignoring failures.
  ~WordReport();

  // Failures of the automation end in a beep and the clipboard report; a failing clipboard
  // raises its PlatformError after the cursor has returned.
  void PrintViaWord(const PayoutSheet& sheet);
  // The end-of-program step: "Quit" on WordApp, if it holds an object; failures ignored.
  void QuitWord();
  // Lets go of the references without asking Word to quit, so that a document left to the user
  // outlives a program that ends right after the report.
  void LeaveWordOpen();

  const automation::ObjectPtr& WordApp() const { return wordApp_; }
  const automation::ObjectPtr& WordDoc() const { return wordDoc_; }
  const automation::ObjectPtr& WordTable() const { return wordTable_; }

 private:
  Dependencies dependencies_;
  automation::ObjectPtr wordApp_;
  automation::ObjectPtr wordDoc_;
  automation::ObjectPtr wordTable_;
};

}  // namespace pavenzo
