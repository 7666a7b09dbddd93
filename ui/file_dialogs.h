#pragma once

#include "ui/form_services.h"

#include <QFileDialog>
#include <QString>

namespace pavenzo {

// The real dialogs: "Pavenzo-Datei" files, extension "pvz" added to a bare name, and a question
// before an existing file is overwritten. Each opens in the folder of the file chosen last, where
// the week's sheets usually lie.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> AskSavePath(QWidget* parent) override;
  std::optional<std::string> AskOpenPath(QWidget* parent) override;

 private:
  std::optional<std::string> Ask(QWidget* parent, QFileDialog::AcceptMode mode);

  QString folder_;
};

}  // namespace pavenzo
