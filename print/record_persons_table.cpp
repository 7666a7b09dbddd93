/*
 * Lays out and paints the persons' table of the record, one row of fixed height per person. The
 * column widths are settled at the start from the widest entries in the facts, as no row is known
 * then. Begin opens the grid, Add paints an envelope's persons or Skip merely counts them, and End
 * closes the grid with the sum. Both ways draw on the same count of rows left on the page and
 * break through BreakPage, so they reach the same page and height. The running sums feed the
 * carried-forward rows.
 */
#include "print/record_persons_table.h"

#include "core/german_number.h"
#include "print/record_texts.h"
#include "reports/payroll_lines.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace pavenzo::print {
namespace {

// Each column's heading, in two lines where it needs them.
struct Heading {
  const char* first;
  const char* second;
};
constexpr Heading Headings[] = {
    {"Nr.", ""},
    {"Name", ""},
    {"Betrag", ""},
    {"Anzahl", ""},
    {"Stückelung je", "Umschlag (€)"},
    {"Zwischen-", "summe"},
    {"Erhalten", "am"},
    {"Unterschrift", ""},
    {"Zeile", ""},
};

constexpr double PiecesMm = 40;
constexpr double DateMm = 15;
constexpr double SignatureMm = 27;
constexpr double NarrowestNameMm = 22;
constexpr double SmallestSignatureMm = 18;
constexpr double SmallestDateMm = 12;

// Above the first line of a row and below its last.
double RowAir(const RecordMeasures& m) {
  return m.Millimetres(0.6);
}

// Where cash is rounded down, the rest of a person's amount that the envelope does not hold.
QString TransferText(std::int64_t cents) {
  return QString::fromUtf8("Überw. ") + ToQString(FormatEuroCents(cents));
}

QString Digits(std::uint64_t number) {
  return QString::number(number);
}

}  // namespace

PersonsTable::PersonsTable(RecordPages& pages, const RecordFacts& facts)
    : pages_(pages), m_(pages.Measures()) {
  for (int i = 0; i < DenominationCount; ++i) {
    // The sign and the value are the same in every row, so they are joined once.
    times_[i] = QChar(0xD7) + ToQString(DenominationEuroText(i));
  }
  FitColumns(facts);
}

void PersonsTable::FitColumns(const RecordFacts& facts) {
  const auto widest = [this](const QFontMetricsF& metrics, std::initializer_list<QString> texts) {
    double width = 0;
    for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
    return width + 2 * m_.padding;
  };
  const auto heading = [](Column column) { return QString::fromUtf8(Headings[column].first); };
  const QFontMetricsF& headingMetrics = m_.smallBoldMetrics;
  // The last running number is the number of persons, so it is the widest.
  widths_[Number] = std::max(widest(headingMetrics, {heading(Number)}),
                             widest(m_.textMetrics, {Digits(facts.totals.persons)}));
  widths_[Amount] =
      std::max(widest(headingMetrics, {heading(Amount)}),
               widest(m_.textMetrics, {ToQString(FormatEuroCents(facts.largestCents))}));
  // Sized for all persons and in bold, because the sum rows print the running number of persons in
  // this column.
  widths_[Count] = std::max(widest(headingMetrics, {heading(Count)}),
                            widest(m_.boldMetrics, {Digits(facts.totals.persons)}));
  // The sum rows print the money paid so far here, which ends at the total.
  widths_[Subtotal] =
      std::max(widest(headingMetrics, {heading(Subtotal)}),
               widest(m_.boldMetrics, {ToQString(FormatEuroCents(facts.totals.totalCents))}));
  // A person's transfer is less than the rounding step, at most 1 €.
  if (facts.totals.transferCents != 0) {
    widths_[Subtotal] = std::max(widths_[Subtotal], widest(m_.smallMetrics, {TransferText(99)}));
  }
  widths_[Line] = std::max(widest(headingMetrics, {heading(Line)}),
                           widest(m_.smallMetrics, {Digits(facts.lastLine)}));
  widths_[Pieces] = m_.Millimetres(PiecesMm);
  widths_[Date] = m_.Millimetres(DateMm);
  widths_[Signature] = m_.Millimetres(SignatureMm);
  // Wide amounts take their room from the name first, then from the room to sign, never from
  // the pieces: a name may be cut short, a piece never.
  const double narrowest = m_.Millimetres(NarrowestNameMm);
  // On the record's 178 mm, say the other five columns beside the name take 90 mm. With 40 for the
  // pieces, 15 for the date and 27 for the signature, 6 remain for the name, 16 short of 22. The
  // signature gives way to its least of 18, which leaves 15; the date, still 7 short, gives way to
  // 12, and the name gets 18.
  for (const auto& [column, leastMm] :
       {std::pair{Signature, SmallestSignatureMm}, std::pair{Date, SmallestDateMm}}) {
    const double missing = narrowest - NameRoom();
    if (missing > 0) {
      widths_[column] = std::max(widths_[column] - missing, m_.Millimetres(leastMm));
    }
  }
  widths_[Name] = std::max(NameRoom(), narrowest / 2);
}

// Does not read the name's own width, so it can be called before that is set; every other width
// must be.
double PersonsTable::NameRoom() const {
  double taken = 0;
  for (int c = 0; c < Columns; ++c) {
    if (c != Name) taken += widths_[c];
  }
  return m_.width - taken;
}

double PersonsTable::Left(Column column) const {
  double left = 0;
  for (int c = 0; c < column; ++c) left += widths_[c];
  return left;
}

// `widths` must belong to the font set on the painter, or the text misses the column's right edge.
void PersonsTable::DrawRight(QPainter& painter, const PlainWidths& widths, Column column,
                             double baseline, const QString& text) const {
  const double right = Left(column) + widths_[column] - m_.padding;
  painter.drawText(QPointF(right - widths(text), baseline), text);
}

void PersonsTable::Begin() {
  PaintHeadings();
  StartRows();
}

void PersonsTable::StartRows() {
  rowsTop_ = pages_.Y();
  rowsUsed_ = 0;
  // Keeps room for the sum row that closes the page, be it "Übertrag" or "Summe".
  const double room = pages_.Room() - m_.carryRow;
  // On a later A4 page of the record, 268 mm of body less 21 for the running head, headings and
  // carried sum and 5.5 for the closing row leave 241.5, which is 25 rows of 9.4. At least one row
  // is granted even where none fits: with none, Skip would break pages without end.
  rowsLeft_ = static_cast<std::uint64_t>(std::max(1.0, std::floor(room / m_.personRow)));
}

// Rows stand at whole multiples of their height below the page's first, however they are
// reached, so that walking and painting end on the same spot.
void PersonsTable::TakeRows(std::uint64_t rows) {
  // The count is unsigned, so callers must not take more rows than are left.
  rowsLeft_ -= rows;
  rowsUsed_ += rows;
  pages_.MoveTo(rowsTop_ + static_cast<double>(rowsUsed_) * m_.personRow);
}

void PersonsTable::PaintHeadings() {
  gridTop_ = pages_.Y();
  // The height is taken before the painter is asked for, so that a walk without painting moves
  // just as far.
  pages_.Advance(m_.headRow);
  QPainter* painter = pages_.Painter();
  if (painter == nullptr) return;
  painter->fillRect(QRectF(0, gridTop_, m_.width, m_.headRow), QColor(230, 230, 230));
  painter->setFont(m_.smallBold);
  const QFontMetricsF& metrics = m_.smallBoldMetrics;
  const double first = gridTop_ + m_.Millimetres(1) + metrics.ascent();
  for (int c = 0; c < Columns; ++c) {
    const double x = Left(static_cast<Column>(c)) + m_.padding;
    painter->drawText(QPointF(x, first), QString::fromUtf8(Headings[c].first));
    painter->drawText(QPointF(x, first + metrics.lineSpacing()),
                      QString::fromUtf8(Headings[c].second));
  }
}

// Prints the sums as they stand, so it must run before the next person is added to them.
void PersonsTable::PaintSumRow(const QString& label) {
  const double top = pages_.Y();
  pages_.Advance(m_.carryRow);
  QPainter* painter = pages_.Painter();
  if (painter == nullptr) return;
  painter->fillRect(QRectF(0, top, m_.width, m_.carryRow), QColor(242, 242, 242));
  painter->setFont(m_.bold);
  // Centres the capitals' height in the band, then lifts the text by half a point.
  const double baseline = top + (m_.carryRow + m_.boldMetrics.ascent()) / 2 - m_.Points(0.5);
  painter->drawText(QPointF(Left(Name) + m_.padding, baseline), label);
  DrawRight(*painter, m_.boldWidths, Count, baseline, Digits(persons_));
  DrawRight(*painter, m_.boldWidths, Subtotal, baseline, ToQString(FormatEuroCents(paidCents_)));
  painter->setPen(QPen(Qt::black, m_.rule));
  painter->drawLine(QPointF(0, top + m_.carryRow), QPointF(m_.width, top + m_.carryRow));
}

// Draws from the top noted by PaintHeadings down to the current height, so it comes after the sum
// row and before the page changes.
void PersonsTable::CloseGrid() {
  QPainter* painter = pages_.Painter();
  if (painter == nullptr) return;
  painter->setPen(QPen(Qt::black, m_.rule));
  const double bottom = pages_.Y();
  painter->drawRect(QRectF(0, gridTop_, m_.width, bottom - gridTop_));
  double x = 0;
  // The last column needs no line of its own, as the frame closes it.
  for (int c = 0; c + 1 < Columns; ++c) {
    x += widths_[c];
    painter->drawLine(QPointF(x, gridTop_), QPointF(x, bottom));
  }
  painter->drawLine(QPointF(0, gridTop_ + m_.headRow), QPointF(m_.width, gridTop_ + m_.headRow));
}

// The same sums close the old page and open the new one, since no person is added between.
// StartRows comes last, because it measures the rows from the height reached by then.
void PersonsTable::BreakPage() {
  PaintSumRow(QString::fromUtf8("Übertrag"));
  CloseGrid();
  pages_.NewPage();
  PaintHeadings();
  PaintSumRow(QString::fromUtf8("Übertrag"));
  StartRows();
}

double PersonsTable::NextRow() {
  // Breaks only when a further row is wanted. A list that ends with the page's last row gets its
  // sum on that page, in the room kept for it.
  if (rowsLeft_ == 0) BreakPage();
  const double top = pages_.Y();
  TakeRows(1);
  return top;
}

// Prepares what all persons of an envelope share, once, before the first of their rows is painted.
void PersonsTable::TakeTexts(const Envelope& envelope) {
  const Payee& payee = envelope.payee;
  const double text = m_.personRow - 2 * RowAir(m_);
  // The staff number and the department, where the list has them, follow the name in its cell.
  nameLines_ = FittedLines(ToQString(PayeeLabel(payee)), m_.text, m_.textWidths, m_.device,
                           widths_[Name] - 2 * m_.padding,
                           std::max(1, static_cast<int>(text / m_.textMetrics.lineSpacing())));
  // "2×500", "1×0,50": the pieces of one envelope by value in euros.
  std::vector<QString> items;
  for (int i = 0; i < DenominationCount; ++i) {
    if (envelope.pieces[i] != 0) items.push_back(QString::number(envelope.pieces[i]) + times_[i]);
  }

  piecesLines_ = ItemLines(items, m_.smallMetrics, m_.smallWidths, widths_[Pieces] - 2 * m_.padding,
                           std::max(1, static_cast<int>(text / m_.smallMetrics.lineSpacing())));
  // The amount in the envelope, which the person signs for.
  const std::int64_t cash = payee.amountCents - envelope.transferCents;
  // For 1234,56 € with 0,06 € transferred the row shows 1234,50 €, and a line of 3 persons has the
  // subtotal 3703,50 €.
  amount_ = ToQString(FormatEuroCents(cash));
  count_ = Digits(payee.count);
  // For a single person the subtotal would repeat the amount, so it stays empty.
  subtotal_ = payee.count > 1
                  ? ToQString(FormatEuroCents(cash * static_cast<std::int64_t>(payee.count)))
                  : QString();
  line_ = Digits(payee.line);
  transfer_ = envelope.transferCents == 0 ? QString() : TransferText(envelope.transferCents);
}

// Uses the texts left by TakeTexts and the current number of persons as the running number, so
// both must be up to date.
void PersonsTable::PaintRow(double top, bool firstOfLine) {
  QPainter* painter = pages_.Painter();
  if (painter == nullptr) return;
  const double air = RowAir(m_);
  painter->setFont(m_.text);
  double baseline = top + air + m_.textMetrics.ascent();
  DrawRight(*painter, m_.textWidths, Number, baseline, Digits(persons_));
  DrawRight(*painter, m_.textWidths, Amount, baseline, amount_);
  // Count and subtotal belong to the whole line of the list and stand only on its first person's
  // row, also where the line runs on to another page.
  if (firstOfLine) {
    DrawRight(*painter, m_.textWidths, Count, baseline, count_);
    if (!subtotal_.isEmpty()) DrawRight(*painter, m_.textWidths, Subtotal, baseline, subtotal_);
  }
  const double nameX = Left(Name) + m_.padding;
  for (const QString& line : nameLines_) {
    painter->drawText(QPointF(nameX, baseline), line);
    baseline += m_.textMetrics.lineSpacing();
  }
  painter->setFont(m_.small);
  // Back to the top of the row: the name's lines have moved the baseline, and the pieces start
  // beside them in the smaller font.
  baseline = top + air + m_.smallMetrics.ascent();
  DrawRight(*painter, m_.smallWidths, Line, baseline, line_);
  if (!transfer_.isEmpty()) {
    // Below the line's subtotal, on the row of every person who gets it.
    DrawRight(*painter, m_.smallWidths, Subtotal,
              top + air + m_.textMetrics.lineSpacing() + m_.smallMetrics.ascent(), transfer_);
  }
  const double piecesX = Left(Pieces) + m_.padding;
  for (const QString& line : piecesLines_) {
    painter->drawText(QPointF(piecesX, baseline), line);
    baseline += m_.smallMetrics.lineSpacing();
  }
  painter->setPen(QPen(Qt::black, m_.rule / 2));
  painter->drawLine(QPointF(0, top + m_.personRow), QPointF(m_.width, top + m_.personRow));
}

// An envelope with a count of 0 adds neither a row nor money.
void PersonsTable::Add(const Envelope& envelope) {
  TakeTexts(envelope);
  for (std::uint32_t person = 0; person < envelope.payee.count; ++person) {
    const double top = NextRow();
    // Counted only after NextRow, which may break the page: its carried-forward sums must not
    // include a person whose row comes after them.
    ++persons_;
    paidCents_ += envelope.payee.amountCents - envelope.transferCents;
    PaintRow(top, person == 0);
  }
}

// Takes a page's rows at a time instead of one by one. With room for 20 rows on the first page and
// 25 on later ones, 60 persons go as 20, 25 and 15 with two breaks, just as 60 calls of NextRow
// would. The money is not summed, as this walk has no amounts.
void PersonsTable::Skip(std::uint64_t persons) {
  while (persons > 0) {
    if (rowsLeft_ == 0) BreakPage();
    const std::uint64_t rows = std::min(persons, rowsLeft_);
    TakeRows(rows);
    persons -= rows;
    persons_ += rows;
  }
}

// Needs no check for room, since StartRows has left the height of this row free.
void PersonsTable::End() {
  PaintSumRow(QStringLiteral("Summe"));
  CloseGrid();
}

}  // namespace pavenzo::print
