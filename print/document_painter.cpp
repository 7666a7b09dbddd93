#include "print/document_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace pavenzo::print {
namespace {

constexpr double TextPoints = 12;
constexpr double FooterPoints = 9;
// Word's default cell margins, left and right.
constexpr double CellPaddingPoints = 5.4;
// A little air above and below the text of a cell, so the rules do not touch it.
constexpr double CellAirPoints = 1.5;
constexpr double RulePoints = 0.5;
constexpr double FieldGapPoints = 12;

QString ToQt(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont TextFont(double points, bool bold = false, bool underline = false) {
  // "Arial" resolves to its metric-compatible twin where Arial itself is not installed.
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  // Unhinted outlines measure the same on every device, so a printer and a PDF break alike.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The lines a text takes at the given width, broken between words, or inside a word that is
// longer than a whole line.
std::vector<QString> WrappedLines(const QString& text, const QFont& font, QPaintDevice* device,
                                  double width) {
  if (text.isEmpty()) return {QString()};
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<QString> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.push_back(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

// Walks down the pages. Without a painter it only measures, which is how the pages are counted
// before the foot lines can say "von N". Pages outside the range are laid out but not painted.
class PageWriter {
 public:
  PageWriter(QPagedPaintDevice& device, QPainter* painter, int pageCount, PageRange range)
      : device_(device),
        painter_(painter),
        pageCount_(pageCount),
        range_(range),
        deviceHasPage_(range.Contains(1)) {}

  // A page without end, on which blocks are laid out to learn their height.
  static PageWriter Measuring(QPagedPaintDevice& device) {
    PageWriter pages(device, nullptr, 1, {});
    pages.unbounded_ = true;
    return pages;
  }

  QPagedPaintDevice& Device() { return device_; }
  QPainter* Painter() { return range_.Contains(page_) ? painter_ : nullptr; }
  double Width() const { return device_.width(); }
  double Points(double points) const { return points * device_.logicalDpiY() / 72.0; }
  double Millimetres(double mm) const { return mm * device_.logicalDpiX() / 25.4; }

  // Whether a band of the given height fits on this page; on an empty page everything does.
  bool Fits(double height) const { return unbounded_ || y_ == 0 || y_ + height <= BodyHeight(); }
  double BodyHeight() const { return device_.height() - FooterHeight(); }
  double Y() const { return y_; }

  // The top of a band of the given height: on this page if it fits, else on the next one.
  double Place(double height) {
    if (!Fits(height)) NewPage();
    const double top = y_;
    y_ += height;
    return top;
  }

  void NewPage() {
    FinishPage();
    ++page_;
    y_ = 0;
    if (painter_ == nullptr || !range_.Contains(page_)) return;
    if (deviceHasPage_) device_.newPage();
    deviceHasPage_ = true;
  }

  bool AtPageTop() const { return y_ == 0; }

  // Ends the last page; returns the number of pages.
  int Finish() {
    FinishPage();
    return page_;
  }

 private:
  double FooterHeight() const {
    return pageCount_ > 1 ? 2 * QFontMetricsF(TextFont(FooterPoints), &device_).lineSpacing() : 0;
  }

  void FinishPage() {
    QPainter* painter = Painter();
    if (painter == nullptr || pageCount_ <= 1) return;
    const QFont font = TextFont(FooterPoints);
    painter->setFont(font);
    const QFontMetricsF metrics(font, &device_);
    const QString text = QStringLiteral("Seite %1 von %2").arg(page_).arg(pageCount_);
    const double x = (Width() - metrics.horizontalAdvance(text)) / 2;
    painter->drawText(QPointF(x, device_.height() - metrics.descent()), text);
  }

  QPagedPaintDevice& device_;
  QPainter* painter_;
  int pageCount_;
  PageRange range_;
  // The device starts with one page; each further painted page asks for a new one.
  bool deviceHasPage_;
  bool unbounded_ = false;
  int page_ = 1;
  double y_ = 0;
};

double AlignedX(Align align, double left, double width, double textWidth) {
  switch (align) {
    case Align::Right:
      return left + width - textWidth;
    case Align::Center:
      return left + (width - textWidth) / 2;
    case Align::Left:
      break;
  }
  return left;
}

void PaintParagraph(PageWriter& pages, const Paragraph& paragraph) {
  const QFont font = TextFont(TextPoints, paragraph.bold, paragraph.underline);
  const QFontMetricsF metrics(font, &pages.Device());
  for (const QString& line :
       WrappedLines(ToQt(paragraph.text), font, &pages.Device(), pages.Width())) {
    const double top = pages.Place(metrics.lineSpacing());
    if (QPainter* painter = pages.Painter()) {
      painter->setFont(font);
      painter->drawText(QPointF(0, top + metrics.ascent()), line);
    }
  }
}

class TablePainter {
 public:
  TablePainter(PageWriter& pages, const Table& table)
      : pages_(pages),
        table_(table),
        font_(TextFont(TextPoints)),
        headerFont_(TextFont(TextPoints, true)),
        padding_(pages.Points(CellPaddingPoints)),
        air_(pages.Points(CellAirPoints)) {
    FitColumns();
  }

  void Paint() {
    if (!table_.header.empty()) PaintRow(table_.header, headerFont_);
    for (const auto& row : table_.rows) {
      const std::vector<std::vector<QString>> cells = CellLines(row, font_);
      const double height = RowHeight(cells, font_);
      if (!pages_.Fits(height) && !table_.header.empty()) {
        // The header goes above the first row of every further page.
        pages_.NewPage();
        PaintRow(table_.header, headerFont_);
      }
      PaintCells(cells, font_, pages_.Place(height), height);
    }
  }

 private:
  std::size_t Columns() const { return table_.alignments.size(); }

  // Each column as wide as its widest cell; where that is wider than the page, the widest
  // columns are cut to one width so that the table fits, and their cells wrap.
  void FitColumns() {
    widths_.assign(Columns(), 0);
    const auto measure = [this](const std::vector<std::string>& row, const QFont& font) {
      const QFontMetricsF metrics(font, &pages_.Device());
      for (std::size_t c = 0; c < Columns() && c < row.size(); ++c) {
        widths_[c] = std::max(widths_[c], metrics.horizontalAdvance(ToQt(row[c])) + 2 * padding_);
      }
    };
    measure(table_.header, headerFont_);
    for (const auto& row : table_.rows) measure(row, font_);
    const auto totalWith = [this](double cap) {
      double total = 0;
      for (double width : widths_) total += std::min(width, cap);
      return total;
    };
    const double available = pages_.Width();
    if (totalWith(available) <= available) return;
    // The narrowest a column gets: room for about one character.
    double low = 2 * padding_ + pages_.Points(TextPoints);
    double high = available;
    for (int i = 0; i < 40; ++i) {
      const double cap = (low + high) / 2;
      (totalWith(cap) > available ? high : low) = cap;
    }
    for (double& width : widths_) width = std::min(width, low);
  }

  std::vector<std::vector<QString>> CellLines(const std::vector<std::string>& row,
                                              const QFont& font) const {
    std::vector<std::vector<QString>> cells;
    for (std::size_t c = 0; c < Columns(); ++c) {
      const QString text = c < row.size() ? ToQt(row[c]) : QString();
      cells.push_back(WrappedLines(text, font, &pages_.Device(), widths_[c] - 2 * padding_));
    }
    return cells;
  }

  double RowHeight(const std::vector<std::vector<QString>>& cells, const QFont& font) const {
    std::size_t lines = 1;
    for (const auto& cell : cells) lines = std::max(lines, cell.size());
    return static_cast<double>(lines) * QFontMetricsF(font, &pages_.Device()).lineSpacing() +
           2 * air_;
  }

  void PaintRow(const std::vector<std::string>& row, const QFont& font) {
    const std::vector<std::vector<QString>> cells = CellLines(row, font);
    const double height = RowHeight(cells, font);
    PaintCells(cells, font, pages_.Place(height), height);
  }

  void PaintCells(const std::vector<std::vector<QString>>& cells, const QFont& font, double top,
                  double height) {
    QPainter* painter = pages_.Painter();
    if (painter == nullptr) return;
    painter->setFont(font);
    const QFontMetricsF metrics(font, &pages_.Device());
    painter->setPen(QPen(Qt::black, pages_.Points(RulePoints)));
    double left = 0;
    for (std::size_t c = 0; c < Columns(); ++c) {
      double baseline = top + air_ + metrics.ascent();
      for (const QString& line : cells[c]) {
        const double x = AlignedX(table_.alignments[c], left + padding_, widths_[c] - 2 * padding_,
                                  metrics.horizontalAdvance(line));
        painter->drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
      }
      painter->drawRect(QRectF(left, top, widths_[c], height));
      left += widths_[c];
    }
  }

  PageWriter& pages_;
  const Table& table_;
  QFont font_;
  QFont headerFont_;
  double padding_;
  double air_;
  std::vector<double> widths_;
};

void PaintFormLine(PageWriter& pages, const FormLine& line) {
  const QFont font = TextFont(TextPoints);
  const QFontMetricsF metrics(font, &pages.Device());
  // Room above the rules to write on, and some below them before whatever follows.
  const double writing = 2 * metrics.lineSpacing();
  const double top = pages.Place(writing + metrics.lineSpacing());
  QPainter* painter = pages.Painter();
  if (painter == nullptr) return;
  painter->setFont(font);
  painter->setPen(QPen(Qt::black, pages.Points(RulePoints)));
  const double baseline = top + writing - metrics.descent();
  double x = 0;
  for (const FormLine::Field& field : line.fields) {
    const QString label = ToQt(field.label);
    painter->drawText(QPointF(x, baseline), label);
    x += metrics.horizontalAdvance(label) + pages.Points(2);
    const double rule = std::min(pages.Millimetres(field.ruleMm), pages.Width() - x);
    painter->drawLine(QPointF(x, baseline), QPointF(x + rule, baseline));
    x += rule + pages.Points(FieldGapPoints);
  }
}

void LayBlock(PageWriter& pages, const Block& block) {
  if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
    PaintParagraph(pages, *paragraph);
  } else if (const auto* table = std::get_if<Table>(&block)) {
    TablePainter(pages, *table).Paint();
  } else if (const auto* form = std::get_if<FormLine>(&block)) {
    PaintFormLine(pages, *form);
  } else if (std::holds_alternative<PageBreak>(block) && !pages.AtPageTop()) {
    pages.NewPage();
  }
}

// Starts a new page before a group of blocks that would be parted by the page's end, unless the
// group is longer than a whole page anyway.
void KeepGroupTogether(PageWriter& pages, const Document& document, std::size_t first,
                       std::size_t count) {
  PageWriter measuring = PageWriter::Measuring(pages.Device());
  const std::size_t end = std::min(document.blocks.size(), first + count);
  for (std::size_t i = first; i < end; ++i) LayBlock(measuring, document.blocks[i]);
  const double height = measuring.Y();
  if (!pages.Fits(height) && height <= pages.BodyHeight()) pages.NewPage();
}

int Lay(const Document& document, QPagedPaintDevice& device, QPainter* painter, int pageCount,
        PageRange range) {
  PageWriter pages(device, painter, pageCount, range);
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    const Block& block = document.blocks[i];
    if (const auto* group = std::get_if<KeepTogether>(&block)) {
      KeepGroupTogether(pages, document, i + 1, group->blocks);
    } else {
      LayBlock(pages, block);
    }
  }
  return pages.Finish();
}

}  // namespace

int CountPages(const Document& document, QPagedPaintDevice& device) {
  if (document.pages) return document.pages->CountPages(device);
  // Counted once without foot lines; a second count knows the room they take.
  const int pages = Lay(document, device, nullptr, 1, {});
  return pages > 1 ? Lay(document, device, nullptr, pages, {}) : pages;
}

int PaintDocument(const Document& document, QPagedPaintDevice& device, PageRange range) {
  if (document.pages) return document.pages->Paint(device, range);
  const int pages = CountPages(document, device);
  QPainter painter(&device);
  painter.setPen(Qt::black);
  Lay(document, device, &painter, pages, range);
  painter.end();
  return pages;
}

}  // namespace pavenzo::print
