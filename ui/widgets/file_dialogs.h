#pragma once

#include "ui/form_services.h"
#include "ui/widgets/recent_files.h"

#include <QFileDialog>
#include <QString>

namespace pavenzo {

// The real dialogs: "Pavenzo-Datei" files, extension "pvz" added to a bare name, and a question
// before an existing file is overwritten. Each opens in the folder of the file saved or loaded
// last, where the week's sheets usually lie; a folder where that failed (say /proc, where the
// dialog's listing can block for ever) is not offered again. The files loaded and saved go into
// `recent`, whose folders the dialogs offer.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(RecentFiles& recent) : recent_(recent) {}

  std::optional<std::string> AskSavePath(QWidget* parent) override;
  std::optional<std::string> AskOpenPath(QWidget* parent) override;
  void Succeeded(const std::string& path) override;

 private:
  std::optional<std::string> Ask(QWidget* parent, QFileDialog::AcceptMode mode);

  RecentFiles& recent_;
  QString folder_;
};

}  // namespace pavenzo
