/*
 * Keeps the list of recent files in the settings and offers their folders to a file dialog. Add
 * and OfferIn both read through Files, which checks the disk, so neither works on files that have
 * vanished.
 */
#include "ui/widgets/recent_files.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace pavenzo {

namespace {

const QString Key = QStringLiteral("Zuletzt/Dateien");

}  // namespace

QStringList RecentFiles::Files() const {
  const QStringList stored = settings_.value(Key).toStringList();
  QStringList files;
  for (const QString& file : stored) {
    if (QFileInfo(file).isFile() && files.size() < Kept) files.append(file);
  }
  // Written back only when something was dropped, so an ordinary read leaves the settings alone.
  if (files != stored) Store(files);
  return files;
}

void RecentFiles::Add(const QString& path) {
  // Made absolute so that one file reached by different relative paths gets one entry.
  const QString file = QFileInfo(path).absoluteFilePath();
  QStringList files = Files();
  // Taken out first, so a known file moves to the front instead of standing there twice.
  files.removeAll(file);
  files.prepend(file);
  Store(files.mid(0, Kept));
}

// Each folder once, newest first; the sidebar keeps the places it has and gets the others.
void RecentFiles::OfferIn(QFileDialog& dialog) const {
  QStringList folders;
  for (const QString& file : Files()) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!folders.contains(folder)) folders.append(folder);
  }
  // With nothing to offer, the dialog keeps its own history and sidebar.
  if (folders.isEmpty()) return;
  dialog.setHistory(folders);
  QList<QUrl> places = dialog.sidebarUrls();
  for (const QString& folder : folders) {
    const QUrl place = QUrl::fromLocalFile(folder);
    if (!places.contains(place)) places.append(place);
  }
  dialog.setSidebarUrls(places);
}

void RecentFiles::Store(const QStringList& files) const {
  settings_.setValue(Key, files);
  settings_.sync();
}

}  // namespace pavenzo
