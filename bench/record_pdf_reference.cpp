// The yardstick for the payout record's PDF: the plainest QPdfWriter program that draws the
// same pages from the same persons list. It reads the list with a bare split at ";", takes the
// greedy breakdown (exact for all denominations), and draws per page what the record draws:
// the running head and its rule, the column headings on grey, 25 rows of number, name, amount,
// count, pieces in up to three lines and the list's line, the carried sums, the grid and the foot.
// No checks, no wrapping by measure, no tail: what is left is the cost of painting itself.
//   record_pdf_reference LIST.csv OUTPUT.pdf
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::array<long long, 15> Cents = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                             100,   50,    20,    10,   5,    2,    1};
const char* const Names[] = {"500", "200",  "100",  "50",   "20",   "10",   "5",   "2",
                             "1",   "0,50", "0,20", "0,10", "0,05", "0,02", "0,01"};

struct Row {
  QString name;
  QString amount;
  QString count;
  std::vector<QString> pieces;
  QString line;
};

QFont Font(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// "1234,56" or "1.234,56" as cents.
long long CentsOf(const std::string& text) {
  long long whole = 0;
  long long cents = 0;
  int decimals = -1;
  for (const char ch : text) {
    if (ch == ',') {
      decimals = 0;
    } else if (ch >= '0' && ch <= '9') {
      if (decimals < 0) {
        whole = whole * 10 + (ch - '0');
      } else if (decimals < 2) {
        cents = cents * 10 + (ch - '0');
        ++decimals;
      }
    }
  }
  if (decimals == 1) cents *= 10;
  return whole * 100 + cents;
}

Row RowOf(const std::string& line, long long number) {
  const std::size_t first = line.find(';');
  const std::size_t second = line.find(';', first + 1);
  Row row;
  row.name = QString::fromUtf8(line.substr(0, first));
  const std::string amount = line.substr(first + 1, second - first - 1);
  long long rest = CentsOf(amount);
  row.amount = QString::fromUtf8(amount) + QString::fromUtf8("\u00A0€");
  row.count = QStringLiteral("1");
  // As many items on a line as the column holds, counted in characters rather than measured.
  constexpr qsizetype LineCharacters = 32;
  for (std::size_t i = 0; i < Cents.size(); ++i) {
    const long long count = rest / Cents[i];
    rest %= Cents[i];
    if (count == 0) continue;
    const QString item = QString::number(count) + QChar(0xD7) + QLatin1String(Names[i]);
    if (row.pieces.empty() || row.pieces.back().size() + 2 + item.size() > LineCharacters) {
      if (!row.pieces.empty()) row.pieces.back() += QLatin1Char(',');
      row.pieces.push_back(item);
    } else {
      row.pieces.back() += QStringLiteral(", ") + item;
    }
  }
  row.line = QString::number(number);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: record_pdf_reference LIST.csv OUTPUT.pdf\n", stderr);
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  std::ifstream list(argv[1]);
  std::string line;
  std::getline(list, line);  // the header
  std::vector<std::string> lines;
  // Only the count of persons is needed before painting, as in the record.
  while (std::getline(list, line)) lines.push_back(line);
  list.clear();
  list.seekg(0);
  std::getline(list, line);

  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly)) return 2;
  QPdfWriter writer(&file);
  writer.setResolution(1200);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 12, 12, 10), QPageLayout::Millimeter));
  QPainter painter(&writer);
  const double mm = writer.logicalDpiX() / 25.4;
  const double width = writer.width();
  const QFont text = Font(8.5);
  const QFont bold = Font(8.5, true);
  const QFont small = Font(6.5);
  const QFont smallBold = Font(7, true);
  const QFontMetricsF textMetrics(text, &writer);
  const QFontMetricsF smallMetrics(small, &writer);
  const double columns[] = {0, 8, 45, 62, 73, 113, 130, 145, 172, 178};
  const double rowHeight = 9.4 * mm;
  constexpr int RowsPerPage = 25;
  const long long persons = static_cast<long long>(lines.size());
  const long long pages = (persons + RowsPerPage - 1) / RowsPerPage;
  long long person = 0;
  long long carried = 0;
  for (long long page = 1; page <= pages; ++page) {
    if (page > 1) writer.newPage();
    painter.setFont(small);
    painter.drawText(QPointF(0, smallMetrics.ascent()),
                     QStringLiteral("Auszahlungsliste · Muster GmbH · 30.12.2026"));
    painter.drawLine(QPointF(0, 3 * mm), QPointF(width, 3 * mm));
    double y = 8 * mm;
    const double gridTop = y;
    painter.fillRect(QRectF(0, y, width, 7.5 * mm), QColor(230, 230, 230));
    painter.setFont(smallBold);
    for (int c = 0; c < 9; ++c) {
      painter.drawText(QPointF(columns[c] * mm + 1.2 * mm, y + 3.5 * mm), QStringLiteral("Kopf"));
      painter.drawText(QPointF(columns[c] * mm + 1.2 * mm, y + 6.5 * mm), QStringLiteral("zwei"));
    }
    y += 7.5 * mm;
    const auto sum = [&](const QString& label) {
      painter.fillRect(QRectF(0, y, width, 5.5 * mm), QColor(242, 242, 242));
      painter.setFont(bold);
      painter.drawText(QPointF(columns[1] * mm, y + 4 * mm), label);
      painter.drawText(QPointF(columns[3] * mm, y + 4 * mm), QString::number(person));
      painter.drawText(QPointF(columns[5] * mm, y + 4 * mm), QString::number(carried));
      y += 5.5 * mm;
    };
    if (page > 1) sum(QString::fromUtf8("Übertrag"));
    for (int r = 0; r < RowsPerPage && std::getline(list, line); ++r, ++person) {
      const Row row = RowOf(line, person + 2);
      carried += CentsOf(row.amount.toStdString());
      const double base = y + 0.6 * mm + textMetrics.ascent();
      painter.setFont(text);
      painter.drawText(QPointF(columns[0] * mm, base), QString::number(person + 1));
      painter.drawText(QPointF(columns[1] * mm, base), row.name);
      painter.drawText(QPointF(columns[2] * mm, base), row.amount);
      painter.drawText(QPointF(columns[3] * mm, base), row.count);
      painter.setFont(small);
      const double smallBase = y + 0.6 * mm + smallMetrics.ascent();
      double piecesBase = smallBase;
      for (const QString& piecesLine : row.pieces) {
        painter.drawText(QPointF(columns[4] * mm, piecesBase), piecesLine);
        piecesBase += smallMetrics.lineSpacing();
      }
      painter.drawText(QPointF(columns[8] * mm, smallBase), row.line);
      painter.drawLine(QPointF(0, y + rowHeight), QPointF(width, y + rowHeight));
      y += rowHeight;
    }
    sum(page < pages ? QString::fromUtf8("Übertrag") : QStringLiteral("Summe"));
    painter.drawRect(QRectF(0, gridTop, width, y - gridTop));
    for (int c = 1; c < 9; ++c) {
      painter.drawLine(QPointF(columns[c] * mm, gridTop), QPointF(columns[c] * mm, y));
    }
    painter.setFont(Font(8));
    painter.drawText(QPointF(width / 2, writer.height() - 1 * mm),
                     QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
  }
  painter.end();
  return 0;
}
