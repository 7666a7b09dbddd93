/*
 * Prints a document through Qt: the printer is prepared first, then shown to the user, and only an
 * accepted dialog leads to printing.
 */
#include "ui/system_printing.h"

#include "print/printer_output.h"
#include "ui/print_dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace pavenzo {

void SystemPrinting::Print(QWidget* parent, const print::Document& document,
                           PrintDialogs& dialogs) {
  QPrinter printer(QPrinter::HighResolution);
  print::PreparePrinter(printer, document);
  if (!dialogs.AskPrinter(parent, printer)) return;
  print::PrintDocument(document, printer);
}

bool SystemPrinting::AskPrinter(QWidget* parent, QPrinter& printer) {
  // The dialog changes the caller's printer itself, so the choices need no copying back.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace pavenzo
