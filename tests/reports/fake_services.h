#pragma once

#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/platform_error.h"

#include <optional>
#include <string>

namespace pavenzo::testing {

// A clipboard in memory; `busy` makes it fail as when another program holds it.
class FakeClipboard : public Clipboard {
 public:
  void SetReport(const std::string& cp1252) override {
    Open();
    report = cp1252;
  }
  void SetText(const std::string& utf8) override {
    Open();
    text = utf8;
  }
  std::optional<std::string> Text() const override {
    Open();
    return text;
  }

  bool busy = false;
  std::optional<std::string> report;
  std::optional<std::string> text;

 private:
  // Called first by the three methods, so a busy clipboard throws before anything is stored or
  // read.
  void Open() const {
    if (busy) throw PlatformError("Zwischenablage kann nicht geöffnet werden");
  }
};

class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

}  // namespace pavenzo::testing
