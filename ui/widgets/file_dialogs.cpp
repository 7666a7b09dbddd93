/*
 * Asks for a value file with Qt's dialog and hands back the chosen path. Opening and saving share
 * Ask and differ only in the accept mode. Succeeded sets the folder for the next dialog, so it
 * belongs after a load or save that worked, not after the choice alone.
 */
#include "ui/widgets/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace pavenzo {

namespace {

const QString Filter = QStringLiteral("Pavenzo-Datei (*.pvz)");
const QString Extension = QStringLiteral("pvz");

}  // namespace

std::optional<std::string> QtFileDialogs::Ask(QWidget* parent, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  // Empty until the first success; until then Qt picks the starting folder.
  if (!folder_.isEmpty()) dialog.setDirectory(folder_);
  dialog.setAcceptMode(mode);
  dialog.setNameFilter(Filter);
  dialog.setDefaultSuffix(Extension);
  // Saving must accept a name that does not exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.selectFile(QString());
  recent_.OfferIn(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString path = dialog.selectedFiles().constFirst();
  // Some native dialogs leave a bare name bare.
  if (mode == QFileDialog::AcceptSave && QFileInfo(path).suffix().isEmpty()) {
    // "woche" becomes "woche.pvz", while "woche.txt" has a suffix and stays as it is.
    path += QLatin1Char('.') + Extension;
  }
  return path.toStdString();
}

void QtFileDialogs::Succeeded(const std::string& path) {
  folder_ = QFileInfo(QString::fromStdString(path)).absolutePath();
  recent_.Add(QString::fromStdString(path));
}

std::optional<std::string> QtFileDialogs::AskSavePath(QWidget* parent) {
  return Ask(parent, QFileDialog::AcceptSave);
}

std::optional<std::string> QtFileDialogs::AskOpenPath(QWidget* parent) {
  return Ask(parent, QFileDialog::AcceptOpen);
}

}  // namespace pavenzo
