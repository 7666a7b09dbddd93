#pragma once

#include "print/document.h"

class QPrinter;

namespace pavenzo::print {

// Gives the printer the document's name and A4 with the PDF's margins, before the print dialog
// lets the user change them.
void PreparePrinter(QPrinter& printer, const Document& document);

// Prints the document on the printer as the print dialog left it.
void PrintDocument(const Document& document, QPrinter& printer);

}  // namespace pavenzo::print
