/*
 * Supplies the measures, the line breaking and the page walk on which the payout record is laid
 * out. RecordMeasures fixes fonts and band heights for one device, and the text helpers break
 * names and pieces to a column's width with them. RecordPages then keeps the current page and the
 * height used on it, and its position moves the same way whether or not there is a painter.
 * Drawing code asks it for the painter after each page change, because the answer is null on a
 * page that is not to be painted.
 */
#include "print/record_pages.h"

#include "print/record_texts.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace pavenzo::print {
namespace {

QFont RecordFont(double points, bool bold = false) {
  // "Arial" resolves to its metric-compatible twin where Arial itself is not installed.
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  // Unhinted outlines measure the same on every device, so a printer and a PDF break alike.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

constexpr double FootMm = 7;
// A person's row: room for two lines of a name, three of pieces, and to sign in.
constexpr double PersonRowMm = 9.4;
constexpr double HeadRowMm = 7.5;
constexpr double CarryRowMm = 5.5;
constexpr double RunningHeadMm = 8;
constexpr double TableRowMm = 5.5;

}  // namespace

QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The members are initialised in the order of their declaration, and later ones use earlier ones:
// the metrics need the fonts, the plain widths need the metrics, and Millimetres() and Points()
// need the resolution. Keep that order when adding a member.
RecordMeasures::RecordMeasures(QPaintDevice& paintDevice)
    : device(&paintDevice),
      dpiX(paintDevice.logicalDpiX()),
      dpiY(paintDevice.logicalDpiY()),
      title(RecordFont(14, true)),
      heading(RecordFont(10.5, true)),
      text(RecordFont(8.5)),
      bold(RecordFont(8.5, true)),
      small(RecordFont(6.5)),
      smallBold(RecordFont(7, true)),
      foot(RecordFont(8)),
      titleMetrics(title, &paintDevice),
      headingMetrics(heading, &paintDevice),
      textMetrics(text, &paintDevice),
      boldMetrics(bold, &paintDevice),
      smallMetrics(small, &paintDevice),
      smallBoldMetrics(smallBold, &paintDevice),
      footMetrics(foot, &paintDevice),
      textWidths(textMetrics),
      boldWidths(boldMetrics),
      smallWidths(smallMetrics),
      width(paintDevice.width()),
      bodyHeight(paintDevice.height() - Millimetres(FootMm)),
      personRow(Millimetres(PersonRowMm)),
      headRow(Millimetres(HeadRowMm)),
      carryRow(Millimetres(CarryRowMm)),
      runningHead(Millimetres(RunningHeadMm)),
      tableRow(Millimetres(TableRowMm)),
      padding(Millimetres(1.2)),
      rule(Points(0.5)) {}

// A point is 1/72 inch: at 1200 dpi half a point is 8.3 device units.
double RecordMeasures::Points(double points) const {
  return points * dpiY / 72.0;
}

// An inch has 25.4 mm: at 1200 dpi a row of 9.4 mm is about 444 device units high.
double RecordMeasures::Millimetres(double mm) const {
  return mm * dpiX / 25.4;
}

// A `most` of 0 or less sets no limit; an empty text gives no lines at all.
std::vector<QString> WrappedLines(const QString& text, const QFont& font, QPaintDevice* device,
                                  double width, int most) {
  if (text.isEmpty()) return {};
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<QString> lines;
  int lastStart = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // Reached only when the layout has yet another line to give, so a text that takes exactly
    // `most` lines is not cut. With `most` 2 and a text of three lines, the third line brings the
    // loop here, and the second is set again from its start with all the remaining text.
    if (most > 0 && static_cast<int>(lines.size()) == most) {
      // The rest goes into the last line, cut short where it no longer fits.
      const QFontMetricsF metrics(font, device);
      lines.back() = metrics.elidedText(text.mid(lastStart), Qt::ElideRight, width);
      break;
    }
    lastStart = line.textStart();
    // Trimming drops the space at which the line was broken.
    lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
  }
  layout.endLayout();
  return lines;
}

PlainWidths::PlainWidths(const QFontMetricsF& metrics) : metrics_(metrics) {
  // Below zero means not measured yet; zero would not do, since a character may have no width.
  latin1_.fill(-1);
}

// The call is const but fills the cache, so one object must not be used from two threads at once.
// Characters from 256 up, such as "€", are measured each time.
double PlainWidths::operator()(const QString& text) const {
  double width = 0;
  for (const QChar ch : text) {
    if (ch.unicode() >= latin1_.size()) {
      width += metrics_.horizontalAdvance(ch);
      continue;
    }
    double& advance = latin1_[ch.unicode()];
    if (advance < 0) advance = metrics_.horizontalAdvance(ch);
    width += advance;
  }
  return width;
}

std::vector<QString> FittedLines(const QString& text, const QFont& font, const PlainWidths& widths,
                                 QPaintDevice* device, double width, int most) {
  if (text.isEmpty()) return {};
  // A little room for what shaping may add to the plain advances.
  if (widths(text) <= width * 0.98) return {text};
  // At a width of 100 a text of 97 is taken as it is, while one of 99 is laid out to find whether
  // it really fits.
  return WrappedLines(text, font, device, width, most);
}

std::vector<QString> ItemLines(const std::vector<QString>& items, const QFontMetricsF& metrics,
                               const PlainWidths& widths, double width, int most) {
  const QString separator = QStringLiteral(", ");
  const double separatorWidth = widths(separator);
  std::vector<QString> lines;
  double lineWidth = 0;
  for (const QString& item : items) {
    const double itemWidth = widths(item);
    const bool full = lines.empty() || lineWidth + separatorWidth + itemWidth > width;
    // The first item comes in here whatever its width, as there is no line yet, so the code below
    // has a line to append to. For example, with width 100, separator 5, items of 40 and `most` 2:
    // two items fill a line with 85, the third opens the second line, the fifth has no line left
    // to open and makes the second 130 wide, which is then cut short.
    if (full && (most <= 0 || static_cast<int>(lines.size()) < most)) {
      if (!lines.empty()) lines.back() += QLatin1Char(',');
      lines.push_back(item);
      lineWidth = itemWidth;
      continue;
    }
    lines.back() += separator + item;
    lineWidth += separatorWidth + itemWidth;
  }
  if (!lines.empty() && lineWidth > width) {
    lines.back() = metrics.elidedText(lines.back(), Qt::ElideRight, width);
  }
  return lines;
}

// The device and the measures are kept by reference and must outlive this object.
RecordPages::RecordPages(QPagedPaintDevice& device, QPainter* painter,
                         const RecordMeasures& measures, const RecordHeader& header, int pageCount,
                         PageRange range)
    : device_(device),
      painter_(painter),
      measures_(measures),
      // The same on every page, so cut to its width once.
      runningHead_(measures.smallMetrics.elidedText(ToQString(RunningHead(header)), Qt::ElideRight,
                                                    measures.width)),
      pageCount_(pageCount),
      range_(range),
      painting_(painter != nullptr && range.Contains(1)),
      deviceHasPage_(range.Contains(1)) {}

double RecordPages::Place(double height) {
  // A band that finds the page still fresh stays there even if it is too high, since a new page
  // would offer no more room.
  if (height > Room() && y_ > measures_.runningHead) NewPage();
  const double top = y_;
  y_ += height;
  return top;
}

void RecordPages::NewPage() {
  // The foot comes first, while the page number and the painting state still belong to the page
  // being left.
  PaintFoot();
  ++page_;
  painting_ = painter_ != nullptr && range_.Contains(page_);
  if (painting_) {
    // The first painted page uses the one the device already has. For the range 3 to 4, page 3
    // goes on that page and only page 4 asks for a new one.
    if (deviceHasPage_) device_.newPage();
    deviceHasPage_ = true;
  }
  y_ = 0;
  PaintRunningHead();
  y_ = measures_.runningHead;
}

int RecordPages::Finish() {
  PaintFoot();
  return page_;
}

void RecordPages::PaintFoot() {
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  const QString text = QStringLiteral("Seite %1 von %2").arg(page_).arg(pageCount_);
  painter->setFont(measures_.foot);
  const double x = (measures_.width - measures_.footMetrics.horizontalAdvance(text)) / 2;
  // The foot stands at the bottom edge of the device, in the strip that bodyHeight leaves out.
  painter->drawText(QPointF(x, device_.height() - measures_.footMetrics.descent()), text);
}

void RecordPages::PaintRunningHead() {
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  const RecordMeasures& m = measures_;
  painter->setFont(m.small);
  const double baseline = m.smallMetrics.ascent();
  painter->drawText(QPointF(0, baseline), runningHead_);
  const double ruleY = baseline + m.smallMetrics.descent() + m.Millimetres(1);
  painter->setPen(QPen(Qt::black, m.rule));
  painter->drawLine(QPointF(0, ruleY), QPointF(m.width, ruleY));
}

}  // namespace pavenzo::print
