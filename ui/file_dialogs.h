#pragma once

#include "ui/form_services.h"

namespace pavenzo {

// The real dialogs: "Pavenzo-Datei" files, extension "pvz" added to a bare name, and a question
// before an existing file is overwritten.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> AskSavePath(QWidget* parent) override;
  std::optional<std::string> AskOpenPath(QWidget* parent) override;
};

}  // namespace pavenzo
