#pragma once

#include "print/document.h"

#include <QByteArray>
#include <QString>

namespace pavenzo::print {

// The document as a PDF on A4 paper, with the fonts it uses embedded.
QByteArray PdfBytes(const Document& document);

// Writes the PDF to `path`, replacing a file there only once the new one is whole. Raises
// PlatformError("Datei %s kann nicht erstellt werden"); an old file then stays as it was.
void SavePdf(const Document& document, const QString& path);

}  // namespace pavenzo::print
