#pragma once

#include "print/document.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace pavenzo::print {

// The document as a PDF on A4 paper, with the fonts it uses embedded.
QByteArray PdfBytes(const Document& document);
// The same PDF written to `output` as its pages are painted, for a document too large to hold.
void WritePdf(const Document& document, QIODevice& output);

// Writes the PDF to `path` as a value file is saved: a failure or a power cut leaves the old
// file whole. Raises PlatformError("Datei %s kann nicht erstellt werden").
void SavePdf(const Document& document, const QString& path);

}  // namespace pavenzo::print
