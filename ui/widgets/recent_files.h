#pragma once

#include <QStringList>

class QFileDialog;
class QSettings;

namespace pavenzo {

// The value files and persons lists opened or saved last, newest first, kept in the settings
// between runs. The file dialogs offer their folders in the history and the sidebar, where the
// week's sheets and lists are found again.
class RecentFiles {
 public:
  static constexpr int Kept = 10;

  explicit RecentFiles(QSettings& settings) : settings_(settings) {}

  // A file that no longer exists is left out, and forgotten.
  QStringList Files() const;
  void Add(const QString& path);
  void OfferIn(QFileDialog& dialog) const;

 private:
  void Store(const QStringList& files) const;

  QSettings& settings_;
};

}  // namespace pavenzo
