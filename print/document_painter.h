#pragma once

#include "print/document.h"

class QPagedPaintDevice;

namespace pavenzo::print {

// The number of pages the document takes on the device's paper.
int CountPages(const Document& document, QPagedPaintDevice& device);

// Lays the document out on the device's pages and paints those of the range: the same code
// serves a printer and a PDF. Text is set in Arial, 12 points, within the device's margins; a
// table row or a line of text that no longer fits starts a new page. A document of several
// pages gets "Seite 1 von 3" at the foot of each. Returns the number of pages of the document.
int PaintDocument(const Document& document, QPagedPaintDevice& device, PageRange range = {});

}  // namespace pavenzo::print
