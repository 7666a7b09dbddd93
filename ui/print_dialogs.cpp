/*
 * Runs the modal dialogs that choose a printer, a PDF to write and a persons list to read.
 * PdfSaved keeps the folder of a saved PDF in memory, and the next AskPdfPath starts there; before
 * the first one, Qt picks the place. A file dialog that is cancelled gives nothing back.
 */
#include "ui/print_dialogs.h"

#include "ui/printing.h"

#include <QFileDialog>
#include <QFileInfo>

namespace pavenzo {

bool QtPrintDialogs::AskPrinter(QWidget* parent, QPrinter& printer) {
  return printing_.AskPrinter(parent, printer);
}

std::optional<std::string> QtPrintDialogs::AskPdfPath(QWidget* parent) {
  const QString extension = QStringLiteral("pdf");
  QFileDialog dialog(parent);
  if (!folder_.isEmpty()) dialog.setDirectory(folder_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
  dialog.setDefaultSuffix(extension);
  dialog.selectFile(QStringLiteral("Stückelungsliste.pdf"));
  // An empty selection counts as cancelling, so constFirst below has an entry to take.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString path = dialog.selectedFiles().constFirst();
  // Some native dialogs leave a bare name bare.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + extension;
  return path.toStdString();
}

void QtPrintDialogs::PdfSaved(const std::string& path) {
  // The file name is dropped: "/tmp/lohn/Liste.pdf" leaves "/tmp/lohn".
  folder_ = QFileInfo(QString::fromStdString(path)).absolutePath();
}

std::optional<std::string> QtPrintDialogs::AskPersonsListPath(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {QStringLiteral("Personenliste (*.csv *.txt)"), QStringLiteral("Alle Dateien (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace pavenzo
