#include "ui/printing/system_printing.h"

#include "print/printer_output.h"
#include "ui/printing/print_dialogs.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace pavenzo {

namespace {

constexpr auto NoPrinterNote =
    "Es ist kein Drucker eingerichtet, darum bietet dieser Dialog nur „In PDF-Datei drucken“. "
    "Drucker richtet die Druckerverwaltung des Systems ein (CUPS).";

// Without any printer the dialog offers nothing but the PDF file; the note above the choice
// says why, so that nobody looks for a missing printer in Pavenzo.
void SayWhenThereIsNoPrinter(QPrintDialog& dialog) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) return;
  auto* note = new QLabel(QString::fromUtf8(NoPrinterNote), &dialog);
  note->setObjectName(QStringLiteral("noPrinterNote"));
  note->setWordWrap(true);
  if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
    column->insertWidget(0, note);
  } else {
    dialog.setWindowTitle(dialog.windowTitle() + QStringLiteral(" – kein Drucker eingerichtet"));
  }
}

// The dialog would suggest the document's title, colon and all, in the home folder or the
// working folder; the PDF dialog's folder and a name that a file can have go in its place.
void SuggestFile(QPrintDialog& dialog, const QString& folder, const QString& title) {
  if (folder.isEmpty()) return;
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    name->setText(QDir(folder).filePath(FileNameOfTitle(title) + QStringLiteral(".pdf")));
  }
}

}  // namespace

QString FileNameOfTitle(const QString& title) {
  // Characters that a file name cannot hold on one system or another.
  static const QString notInNames = QStringLiteral("/\\:*?\"<>|");
  QString name;
  for (const QChar c : title) {
    if (!notInNames.contains(c) && c.isPrint()) name += c;
  }
  name = name.simplified();
  return name.isEmpty() ? QStringLiteral("Pavenzo") : name;
}

void SystemPrinting::Print(QWidget* parent, const print::Document& document,
                           PrintDialogs& dialogs) {
  QPrinter printer(QPrinter::HighResolution);
  print::PreparePrinter(printer, document);
  if (!dialogs.AskPrinter(parent, printer)) return;
  print::PrintDocument(document, printer);
  // Printed into a file, it counts as a PDF saved: the next PDF starts in its folder.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    dialogs.PdfSaved(printer.outputFileName().toStdString());
  }
}

bool SystemPrinting::AskPrinter(QWidget* parent, QPrinter& printer, const QString& fileFolder) {
  QPrintDialog dialog(&printer, parent);
  SuggestFile(dialog, fileFolder, printer.docName());
  SayWhenThereIsNoPrinter(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace pavenzo
