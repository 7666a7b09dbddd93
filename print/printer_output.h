#pragma once

#include "print/document.h"

class QPrinter;

namespace pavenzo::print {

// Gives the printer the document's name, A4 with the PDF's margins and the document's pages to
// choose from, before the print dialog lets the user change them.
void PreparePrinter(QPrinter& printer, const Document& document);

// Prints the document on the printer as the print dialog left it, only the pages chosen there.
void PrintDocument(const Document& document, QPrinter& printer);

}  // namespace pavenzo::print
