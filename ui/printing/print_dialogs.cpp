/*
 * Runs the modal dialogs that choose a printer, a PDF to write and a persons list to read.
 * StartFolder gives the print dialog and the PDF dialog one common starting folder, which PdfSaved
 * moves. Persons lists have a memory of their own: PersonsListRead adds to the recent files, and
 * these prepare the dialog of AskPersonsListPath.
 */
#include "ui/printing/print_dialogs.h"

#include "ui/printing/printing.h"
#include "ui/widgets/recent_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace pavenzo {

// Workbook names are offered only in a build that sets PAVENZO_WORKBOOKS; an undefined macro
// counts as 0.
QStringList PersonsListPatterns() {
#if PAVENZO_WORKBOOKS
  return {QStringLiteral("*.csv"), QStringLiteral("*.txt"), QStringLiteral("*.xlsx"),
          QStringLiteral("*.xlsm"), QStringLiteral("*.ods")};
#else
  return {QStringLiteral("*.csv"), QStringLiteral("*.txt")};
#endif
}

QString WithPdfSuffix(const QString& path) {
  if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return path;
  return path + QLatin1String(".pdf");
}

QString QtPrintDialogs::StartFolder() const {
  // Empty until the first PdfSaved. The documents folder may be unknown to the system or not exist
  // on disk, so it is checked before the home folder steps in.
  if (!folder_.isEmpty()) return folder_;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

bool QtPrintDialogs::AskPrinter(QWidget* parent, QPrinter& printer) {
  return printing_.AskPrinter(parent, printer, StartFolder());
}

std::optional<std::string> QtPrintDialogs::AskPdfPath(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setDirectory(StartFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(QStringLiteral("Stückelungsliste.pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The dialog adds its suffix only to a name without any, so "Lohn.März.2026" would stay bare.
  return WithPdfSuffix(dialog.selectedFiles().constFirst()).toStdString();
}

void QtPrintDialogs::PdfSaved(const std::string& path) {
  folder_ = QFileInfo(QString::fromStdString(path)).absolutePath();
}

void QtPrintDialogs::PersonsListRead(const std::string& path) {
  recent_.Add(QString::fromStdString(path));
}

std::optional<std::string> QtPrintDialogs::AskPersonsListPath(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The patterns are joined with spaces as Qt's filters expect, giving "Personenliste (*.csv
  // *.txt)" in a build without workbooks.
  dialog.setNameFilters(
      {QStringLiteral("Personenliste (%1)").arg(PersonsListPatterns().join(QLatin1Char(' '))),
       QStringLiteral("Alle Dateien (*)")});
  recent_.OfferIn(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace pavenzo
