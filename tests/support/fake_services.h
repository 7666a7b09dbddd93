#pragma once

#include "platform/automation.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/error_handler.h"
#include "platform/platform_error.h"

#include <optional>
#include <string>
#include <vector>

namespace pavenzo::testing {

// A clipboard in memory. Like the real one it holds one thing: the report's bytes or a text.
// `busy` makes it fail as when another program holds it.
class FakeClipboard : public Clipboard {
 public:
  void SetReport(const std::string& cp1252) override {
    Open();
    report = cp1252;
    text.reset();
  }
  void SetText(const std::string& utf8) override {
    Open();
    text = utf8;
    report.reset();
  }
  std::optional<std::string> Text() const override {
    Open();
    return text;
  }

  bool busy = false;
  std::optional<std::string> report;
  std::optional<std::string> text;

 private:
  void Open() const {
    if (busy) throw PlatformError("Zwischenablage kann nicht geöffnet werden");
  }
};

class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// Keeps the messages instead of showing them.
class RecordingErrors : public ErrorHandler {
 public:
  void ShowError(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// Like every machine without Word: no automation object can be created.
class NoAutomation : public automation::Automation {
 public:
  automation::ObjectPtr CreateObject(const std::string& className) override {
    ++created;
    throw automation::AutomationError("no " + className);
  }
  int created = 0;
};

}  // namespace pavenzo::testing
