/*
 * Renders a document through a QPdfWriter, either straight to a device or by way of a buffer in
 * memory to a byte array or a file.
 */
#include "print/pdf_file.h"

#include "platform/file_replace.h"
#include "print/document_painter.h"
#include "print/page_setup.h"

#include <QBuffer>
#include <QPdfWriter>

#include <cstddef>
#include <string_view>

namespace pavenzo::print {
namespace {

// Fine enough that measured text lands where the fonts' outlines put it.
constexpr int PdfResolution = 1200;

}  // namespace

void WritePdf(const Document& document, QIODevice& output) {
  QPdfWriter writer(&output);
  writer.setResolution(PdfResolution);
  // A document that paints its own pages brings its own paper layout. It has to be set before
  // painting, which takes its measures from the writer.
  writer.setPageLayout(document.pages ? document.pages->Layout() : A4Layout());
  writer.setTitle(QString::fromStdString(document.title));
  writer.setCreator(QStringLiteral("Pavenzo"));
  PaintDocument(document, writer);
}

QByteArray PdfBytes(const Document& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  WritePdf(document, buffer);
  buffer.close();
  return bytes;
}

void SavePdf(const Document& document, const QString& path) {
  // The PDF is complete in memory before the file is touched.
  const QByteArray bytes = PdfBytes(document);
  SaveFileContents(path.toStdString(),
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace pavenzo::print
