#pragma once

#include "print/document.h"
#include "print/record.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;

namespace pavenzo::print {

QString ToQString(const std::string& utf8);

// The width of a text as the sum of its characters' advances, without shaping it: exact for
// the record's numbers, which have no kerning, and an upper bound for any text in its fonts.
// The advances of the first 256 characters are measured once.
class PlainWidths {
 public:
  explicit PlainWidths(const QFontMetricsF& metrics);
  double operator()(const QString& text) const;

 private:
  QFontMetricsF metrics_;
  mutable std::array<double, 256> latin1_;  // below 0 until measured
};

// The record's fonts and the heights of its fixed bands on one device. Every row of the persons'
// table is equally high, so where a page ends follows from counting.
struct RecordMeasures {
  explicit RecordMeasures(QPaintDevice& device);

  double Points(double points) const;
  double Millimetres(double mm) const;

  QPaintDevice* device;
  double dpiX;
  double dpiY;
  QFont title;
  QFont heading;
  QFont text;
  QFont bold;
  QFont small;
  QFont smallBold;
  QFont foot;
  QFontMetricsF titleMetrics;
  QFontMetricsF headingMetrics;
  QFontMetricsF textMetrics;
  QFontMetricsF boldMetrics;
  QFontMetricsF smallMetrics;
  QFontMetricsF smallBoldMetrics;
  QFontMetricsF footMetrics;
  PlainWidths textWidths;
  PlainWidths boldWidths;
  PlainWidths smallWidths;
  double width;
  double bodyHeight;  // above the page's foot line
  double personRow;
  double headRow;   // the column headings
  double carryRow;  // "Übertrag" and the sum
  double runningHead;
  double tableRow;  // a row of the totals and the bank order
  double padding;   // inside a cell, left and right
  double rule;      // the width of a grid line
};

// The lines a text takes at a width, broken between words or inside a longer word; at most
// `most` lines, the last one cut short with "…" where the text goes on.
std::vector<QString> WrappedLines(const QString& text, const QFont& font, QPaintDevice* device,
                                  double width, int most = 0);

// The lines of a text as WrappedLines gives them, with the common case that it fits on one line
// found without laying it out.
std::vector<QString> FittedLines(const QString& text, const QFont& font, const PlainWidths& widths,
                                 QPaintDevice* device, double width, int most);

// Items joined by ", " on as few lines of the width as they take, broken only between items;
// an item wider than a line stands on its own. Past `most` lines the rest joins the last one,
// cut short with "…".
std::vector<QString> ItemLines(const std::vector<QString>& items, const QFontMetricsF& metrics,
                               const PlainWidths& widths, double width, int most);

// Walks down the record's pages. Without a painter it only measures, which is how the pages are
// counted before the first foot line says "von N"; pages outside the range are walked, not
// painted.
class RecordPages {
 public:
  RecordPages(QPagedPaintDevice& device, QPainter* painter, const RecordMeasures& measures,
              const RecordHeader& header, int pageCount, PageRange range);

  // The painter while the page is one to paint, else none.
  QPainter* Painter() const { return painting_ ? painter_ : nullptr; }
  const RecordMeasures& Measures() const { return measures_; }
  int Page() const { return page_; }
  double Y() const { return y_; }
  double Room() const { return measures_.bodyHeight - y_; }
  // The room of a page below its running head.
  double FreshRoom() const { return measures_.bodyHeight - measures_.runningHead; }
  // The top of a band of this height, on a new page where this one has no room left.
  double Place(double height);
  void Advance(double height) { y_ += height; }
  void MoveTo(double y) { y_ = y; }
  // Ends this page with its foot line and starts the next below its running head.
  void NewPage();
  // Ends the last page; the number of pages.
  int Finish();

 private:
  void PaintFoot();
  void PaintRunningHead();

  QPagedPaintDevice& device_;
  QPainter* painter_;
  const RecordMeasures& measures_;
  QString runningHead_;
  int pageCount_;
  PageRange range_;
  int page_ = 1;
  double y_ = 0;
  bool painting_;
  // The device starts with one page; each further painted page asks for a new one.
  bool deviceHasPage_;
};

}  // namespace pavenzo::print
