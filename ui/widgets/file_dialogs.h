#pragma once

#include "ui/widgets/recent_files.h"

#include <QFileDialog>
#include <QString>

#include <optional>
#include <string>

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
