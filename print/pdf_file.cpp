#include "print/pdf_file.h"

#include "platform/platform_error.h"
#include "print/document_painter.h"
#include "print/page_setup.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

namespace pavenzo::print {
namespace {

// Fine enough that measured text lands where the fonts' outlines put it.
constexpr int PdfResolution = 1200;

void WritePdf(const Document& document, QIODevice& output) {
  QPdfWriter writer(&output);
  writer.setResolution(PdfResolution);
  writer.setPageLayout(A4Layout());
  writer.setTitle(QString::fromStdString(document.title));
  writer.setCreator(QStringLiteral("Pavenzo"));
  PaintDocument(document, writer);
}

}  // namespace

QByteArray PdfBytes(const Document& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  WritePdf(document, buffer);
  buffer.close();
  return bytes;
}

void SavePdf(const Document& document, const QString& path) {
  const auto cannotCreate = [&path] {
    throw PlatformError("Datei " + path.toStdString() + " kann nicht erstellt werden");
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) cannotCreate();
  const QByteArray bytes = PdfBytes(document);
  if (file.write(bytes) != bytes.size() || !file.commit()) cannotCreate();
}

}  // namespace pavenzo::print
