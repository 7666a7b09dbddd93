#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace pavenzo::testing {

// A word on a page as pdftotext places it, in points from the page's top left.
struct PlacedWord {
  QString text;
  QRectF box;
};

// A PDF in a file of its own, read back with poppler's tools.
class PdfReader {
 public:
  explicit PdfReader(const QByteArray& pdf);
  explicit PdfReader(const QString& path) : path_(path) {}

  // The text of one page (1-based) or of all, line by line, each line's blanks run together
  // and empty lines left out.
  QStringList Lines(int page = 0) const;
  std::vector<PlacedWord> Words(int page = 1) const;
  // pdfinfo's value for a key such as "Pages" or "Page size".
  QString Info(const QString& key) const;
  // pdffonts' table without its two heading lines.
  QStringList Fonts() const;
  // The page as a picture, at the given resolution.
  QString Picture(int page, int dpi, const QString& stem) const;

 private:
  QTemporaryDir dir_;
  QString path_;
};

// Runs one of poppler's tools and returns its standard output; fails the test if it cannot run or
// fails.
QByteArray RunTool(const QString& name, const QStringList& arguments);

}  // namespace pavenzo::testing
