#include "print/printer_output.h"

#include "platform/platform_error.h"
#include "print/document_painter.h"
#include "print/page_setup.h"

#include <QPrinter>

namespace pavenzo::print {

void PreparePrinter(QPrinter& printer, const Document& document) {
  printer.setDocName(QString::fromStdString(document.title));
  printer.setPageLayout(A4Layout());
}

void PrintDocument(const Document& document, QPrinter& printer) {
  if (!printer.isValid()) throw PlatformError("Der Drucker ist nicht bereit");
  PaintDocument(document, printer);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    throw PlatformError("Der Druck ist fehlgeschlagen");
  }
}

}  // namespace pavenzo::print
