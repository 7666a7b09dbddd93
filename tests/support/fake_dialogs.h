#pragma once

#include "ui/widgets/file_dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace pavenzo::testing {

// Answers the dialogs with fixed paths and counts how often they were asked.
class FakeDialogs : public FileDialogs {
 public:
  std::optional<std::string> AskSavePath(QWidget*) override {
    ++saveAsked;
    return savePath;
  }
  std::optional<std::string> AskOpenPath(QWidget*) override {
    ++openAsked;
    return openPath;
  }
  void Succeeded(const std::string& path) override { succeeded.push_back(path); }
  std::optional<std::string> savePath;
  std::optional<std::string> openPath;
  std::vector<std::string> succeeded;
  int saveAsked = 0;
  int openAsked = 0;
};

}  // namespace pavenzo::testing
