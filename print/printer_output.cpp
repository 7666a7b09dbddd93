#include "print/printer_output.h"

#include "platform/platform_error.h"
#include "print/document_painter.h"
#include "print/page_setup.h"

#include <QPrinter>

namespace pavenzo::print {

void PreparePrinter(QPrinter& printer, const Document& document) {
  printer.setDocName(QString::fromStdString(document.title));
  printer.setPageLayout(document.pages ? document.pages->Layout() : A4Layout());
  // The dialog offers the pages there are.
  printer.setFromTo(1, CountPages(document, printer));
}

void PrintDocument(const Document& document, QPrinter& printer) {
  if (!printer.isValid()) throw PlatformError("Der Drucker ist nicht bereit");
  PageRange range;
  if (printer.printRange() == QPrinter::PageRange) {
    range = {printer.fromPage(), printer.toPage()};
    // Pages beyond the end: nothing to print, not an empty sheet of paper.
    if (range.first > CountPages(document, printer)) return;
  }
  PaintDocument(document, printer, range);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    throw PlatformError("Der Druck ist fehlgeschlagen");
  }
}

}  // namespace pavenzo::print
