/*
 * Lays out the parts of the payout record before and after the persons, in the order
 * PaintRecordHeader and PaintRecordTail call the helpers. The helpers take their height from the
 * page first and draw only if there is a painter. Without one the page is only walked, so page
 * breaks follow from the measures and not from the painting. The position on the page is the state
 * they all share. Tables are built as plain texts from RecordFacts and painted afterwards.
 */
#include "print/record_sections.h"

#include "core/amount_in_words.h"
#include "core/german_number.h"
#include "print/record_texts.h"
#include "reports/payroll_lines.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <string>
#include <vector>

namespace pavenzo::print {
namespace {

QString Q(const std::string& utf8) {
  return ToQString(utf8);
}

// "1.234", a number of pieces with its thousands marked.
QString Number(std::uint64_t count) {
  // The last byte of FormatPieces' text is cut off to leave the bare number, which holds only
  // while that text ends in exactly one single-byte sign.
  std::string text = FormatPieces(count);
  text.pop_back();
  return Q(text);
}

// A table of the record's last part: every row one line high.
struct SmallTable {
  QString heading;
  // One entry for each column, as in right, header and every row: PaintTableRow counts by this
  // vector and reads the others at the same index without a check.
  std::vector<double> widthsMm;
  std::vector<bool> right;
  std::vector<QString> header;
  std::vector<std::vector<QString>> rows;
};

// The 3 mm lie around the text: PaintHeading starts it 2 mm down, which leaves 1 mm below it.
double HeadingHeight(const RecordMeasures& m) {
  return m.headingMetrics.lineSpacing() + m.Millimetres(3);
}

void PaintHeading(RecordPages& pages, const QString& text) {
  const RecordMeasures& m = pages.Measures();
  const double top = pages.Place(HeadingHeight(m));
  if (QPainter* painter = pages.Painter()) {
    painter->setFont(m.heading);
    painter->drawText(QPointF(0, top + m.Millimetres(2) + m.headingMetrics.ascent()), text);
  }
}

void PaintTableRow(RecordPages& pages, const SmallTable& table, const std::vector<QString>& cells,
                   bool bold) {
  const RecordMeasures& m = pages.Measures();
  const double top = pages.Place(m.tableRow);
  QPainter* painter = pages.Painter();
  if (painter == nullptr) return;
  painter->setFont(bold ? m.bold : m.text);
  const QFontMetricsF& metrics = bold ? m.boldMetrics : m.textMetrics;
  // Centres the text by its ascent and descent: in a row of 20 with an ascent of 10 and a descent
  // of 4 the baseline lies 13 down, with 3 free above and below.
  const double baseline = top + (m.tableRow + metrics.ascent() - metrics.descent()) / 2;
  double left = 0;
  painter->setPen(QPen(Qt::black, m.rule));
  for (std::size_t c = 0; c < table.widthsMm.size(); ++c) {
    const double width = m.Millimetres(table.widthsMm[c]);
    // Shortened before it is measured, so that a long text stays inside its cell and a
    // right-aligned one still ends at the padding.
    const QString text = metrics.elidedText(cells[c], Qt::ElideRight, width - 2 * m.padding);
    const double x = table.right[c] ? left + width - m.padding - metrics.horizontalAdvance(text)
                                    : left + m.padding;
    painter->drawText(QPointF(x, baseline), text);
    painter->drawRect(QRectF(left, top, width, m.tableRow));
    left += width;
  }
}

// The heading and the column headings, then the rows; where the page ends inside the table,
// the next page repeats both with "(Fortsetzung)". A table that fits on a page is not parted.
void PaintSmallTable(RecordPages& pages, const SmallTable& table) {
  const RecordMeasures& m = pages.Measures();
  const double head = HeadingHeight(m) + m.tableRow;
  const double whole = head + static_cast<double>(table.rows.size()) * m.tableRow;
  // Take a head of 15, rows of 5 and 30 left on the page. Four rows need 35 and move to a fresh
  // page of 100. Thirty rows need 165, more than a fresh page holds, so they start here with three
  // rows. With only 18 left, the head and one row (20) would not fit, and the long table would
  // start on a new page too.
  if (whole > pages.Room() && (whole <= pages.FreshRoom() || head + m.tableRow > pages.Room())) {
    pages.NewPage();
  }
  PaintHeading(pages, table.heading);
  PaintTableRow(pages, table, table.header, true);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (m.tableRow > pages.Room()) {
      pages.NewPage();
      PaintHeading(pages, table.heading + QString::fromUtf8(" (Fortsetzung)"));
      PaintTableRow(pages, table, table.header, true);
    }
    // The last row is bold, so whoever fills the table must add its sum last.
    PaintTableRow(pages, table, table.rows[r], r + 1 == table.rows.size());
  }
}

// Lines of text kept on one page where they fit on one.
void PaintText(RecordPages& pages, const QString& text, const QFont& font,
               const QFontMetricsF& metrics) {
  const RecordMeasures& m = pages.Measures();
  const std::vector<QString> lines = WrappedLines(text, font, m.device, m.width);
  const double height = static_cast<double>(lines.size()) * metrics.lineSpacing();
  // Text taller than a fresh page is not moved, as a new page would not hold it whole either.
  if (height > pages.Room() && height <= pages.FreshRoom()) pages.NewPage();
  for (const QString& line : lines) {
    const double top = pages.Place(metrics.lineSpacing());
    if (QPainter* painter = pages.Painter()) {
      painter->setFont(font);
      painter->drawText(QPointF(0, top + metrics.ascent()), line);
    }
  }
}

// A gap that does not fit is dropped and starts no new page; what follows it moves on by itself if
// it has to.
void Gap(RecordPages& pages, double mm) {
  const double height = pages.Measures().Millimetres(mm);
  if (height <= pages.Room()) pages.Advance(height);
}

// A field to fill in by hand: its label small above a rule of the given width.
struct FormField {
  QString label;
  QString value;  // printed on the rule where known
  // Zero or less takes the rest of the line, so it belongs to the last field.
  double widthMm;
};

// Fields side by side in a band, each with room above its rule to write on.
void PaintFormFields(RecordPages& pages, const std::vector<FormField>& fields, double heightMm) {
  const RecordMeasures& m = pages.Measures();
  const double height = m.Millimetres(heightMm);
  const double top = pages.Place(height);
  QPainter* painter = pages.Painter();
  if (painter == nullptr) return;
  const double gap = m.Millimetres(6);
  // Measured from the bottom of the band: the label's line and 1 mm lie below the rule, and what
  // remains above it is the room for writing.
  const double ruleY = top + height - m.smallMetrics.lineSpacing() - m.Millimetres(1);
  double x = 0;
  for (const FormField& field : fields) {
    // After fields of 35 and 60 mm and two gaps of 6 mm, a field of width 0 starts at 107 mm and
    // runs to the right edge.
    const double width = field.widthMm > 0 ? m.Millimetres(field.widthMm) : m.width - x;
    painter->setPen(QPen(Qt::black, m.rule));
    painter->drawLine(QPointF(x, ruleY), QPointF(x + width, ruleY));
    if (!field.value.isEmpty()) {
      painter->setFont(m.text);
      painter->drawText(QPointF(x, ruleY - m.textMetrics.descent() - m.Millimetres(0.5)),
                        m.textMetrics.elidedText(field.value, Qt::ElideRight, width));
    }
    painter->setFont(m.small);
    painter->drawText(QPointF(x, ruleY + m.smallMetrics.ascent() + m.Millimetres(0.5)),
                      field.label);
    x += width + gap;
  }
}

// The last row adds up the pieces through PiecesValue and does not copy totals.totalCents, so
// CheckSentence has two separate figures to compare. Three pieces of 50 € and two of 20 € end in 5
// pieces and 190 €.
SmallTable TotalsTable(const RecordFacts& facts) {
  SmallTable table{
      QString::fromUtf8("Stückelung aller Umschläge"),
      {30, 30, 40},
      {true, true, true},
      {QString::fromUtf8("Stückelung"), QStringLiteral("Anzahl"), QStringLiteral("Wert")},
      {}};
  std::uint64_t pieces = 0;
  for (int i = 0; i < DenominationCount; ++i) {
    const std::uint64_t count = facts.totals.pieces[i];
    if (count == 0) continue;
    pieces += count;
    table.rows.push_back(
        {Q(DenominationEuroSign(i)), Number(count),
         Q(FormatEuroCents(static_cast<std::int64_t>(count) * DenominationCents[i]))});
  }
  table.rows.push_back({QString::fromUtf8("Prüfsumme"), Number(pieces),
                        Q(FormatEuroCents(PiecesValue(facts.totals.pieces)))});
  return table;
}

SmallTable TillTable(const PieceCounts& till) {
  SmallTable table{
      QStringLiteral("Kassenbestand nach der Auszahlung"),
      {30, 30, 40},
      {true, true, true},
      {QString::fromUtf8("Stückelung"), QStringLiteral("Anzahl"), QStringLiteral("Wert")},
      {}};
  std::uint64_t pieces = 0;
  for (int i = 0; i < DenominationCount; ++i) {
    if (till[i] == 0) continue;
    pieces += till[i];
    table.rows.push_back(
        {Q(DenominationEuroSign(i)), Number(till[i]),
         Q(FormatEuroCents(static_cast<std::int64_t>(till[i]) * DenominationCents[i]))});
  }
  table.rows.push_back(
      {QStringLiteral("Summe"), Number(pieces), Q(FormatEuroCents(PiecesValue(till)))});
  return table;
}

SmallTable BankOrderTable(const RecordFacts& facts) {
  SmallTable table{QStringLiteral("Bankbestellung"),
                   {30, 30, 55, 40},
                   {true, true, false, true},
                   {QString::fromUtf8("Stückelung"), QString::fromUtf8("Stück"),
                    QStringLiteral("Verpackung"), QStringLiteral("Wert")},
                   {}};
  std::uint64_t pieces = 0;
  std::int64_t value = 0;
  for (const BankOrderLine& line : facts.bankOrder) {
    // Packed and loose pieces together: 2 units of 100 and 30 loose make 230 pieces, at 500 cents
    // each 1150 €.
    const std::uint64_t count = line.units * line.unitSize + line.loose;
    const std::int64_t cents = static_cast<std::int64_t>(count) * DenominationCents[line.index];
    pieces += count;
    value += cents;
    table.rows.push_back({Q(DenominationEuroSign(line.index)), Number(count),
                          Q(BankOrderPacking(line)), Q(FormatEuroCents(cents))});
  }
  table.rows.push_back(
      {QStringLiteral("Gesamtwert"), Number(pieces), QString(), Q(FormatEuroCents(value))});
  return table;
}

// Transfers stay out of both sides, as totalCents is the cash part and transferCents stands beside
// it. A difference does not stop the record but is stated on it.
std::string CheckSentence(const RecordFacts& facts) {
  const std::int64_t check = PiecesValue(facts.totals.pieces);
  const std::string total = FormatEuroCents(facts.totals.totalCents);
  if (check == facts.totals.totalCents) {
    return "Die Prüfsumme stimmt mit der Auszahlungssumme von " + total + " überein.";
  }
  return "Die Prüfsumme weicht von der Auszahlungssumme von " + total + " ab.";
}

void PaintSignatures(RecordPages& pages, const RecordFacts& facts) {
  const RecordMeasures& m = pages.Measures();
  // The 20 mm are the height given to PaintFormFields below; the two must change together, or the
  // heading could be parted from its fields.
  const double block = HeadingHeight(m) + m.Millimetres(20);
  if (block > pages.Room()) pages.NewPage();
  PaintHeading(pages, QString::fromUtf8("Bestätigung der Auszahlung"));
  // In millimetres, less the 6 mm gap that PaintFormFields leaves between fields: a width of 180
  // mm gives 87 for each half.
  const double half = (m.width / m.Millimetres(1) - 6) / 2;
  PaintFormFields(pages,
                  {{QStringLiteral("Ausgezahlt: Datum, Unterschrift Kassierer/in"),
                    Q(OneLine(facts.header.cashier)), half},
                   {QString::fromUtf8("Geprüft: Datum, Name, Unterschrift"), QString(), half}},
                  20);
}

}  // namespace

void PaintRecordHeader(RecordPages& pages, const RecordFacts& facts) {
  const RecordMeasures& m = pages.Measures();
  const double titleTop = pages.Place(m.titleMetrics.lineSpacing() + m.Millimetres(1));
  if (QPainter* painter = pages.Painter()) {
    painter->setFont(m.title);
    painter->drawText(QPointF(0, titleTop + m.titleMetrics.ascent()),
                      QStringLiteral("Auszahlungsliste"));
  }
  const std::vector<HeaderField> fields = HeaderFields(facts.header);
  const double half = (m.width / m.Millimetres(1) - 6) / 2;
  // Two fields share a band, so HeaderFields has to return an even number; its four make two
  // bands.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    PaintFormFields(pages,
                    {{Q(fields[i].label), Q(fields[i].value), half},
                     {Q(fields[i + 1].label), Q(fields[i + 1].value), half}},
                    11);
  }
  Gap(pages, 2);
  const std::uint64_t persons = facts.totals.persons;
  // Empty without transfers, so the sentence names just the total; otherwise "bar" marks that
  // total as the cash part.
  const std::string transfer =
      facts.totals.transferCents == 0
          ? std::string()
          : " bar, dazu " + FormatEuroCents(facts.totals.transferCents) + " per Überweisung";
  PaintText(pages,
            Q("Auszahlungssumme " + FormatEuroCents(facts.totals.totalCents) + transfer + " für " +
              std::to_string(persons) + (persons == 1 ? " Person" : " Personen") + "."),
            m.bold, m.boldMetrics);
  for (const std::string& sentence : RuleSentences(facts)) {
    PaintText(pages, Q(sentence), m.text, m.textMetrics);
  }
  Gap(pages, 3);
}

void PaintRecordTail(RecordPages& pages, const RecordFacts& facts) {
  const RecordMeasures& m = pages.Measures();
  Gap(pages, 4);
  PaintSmallTable(pages, TotalsTable(facts));
  Gap(pages, 1.5);
  PaintText(pages, Q(CheckSentence(facts)), m.text, m.textMetrics);
  PaintText(pages, Q("In Worten: " + AmountInWords(facts.totals.totalCents, 3, true)), m.text,
            m.textMetrics);
  if (facts.totals.transferCents != 0) {
    PaintText(pages,
              Q("Nicht in den Umschlägen, per Überweisung: " +
                FormatEuroCents(facts.totals.transferCents) + "."),
              m.text, m.textMetrics);
  }
  if (!facts.bankOrder.empty()) {
    Gap(pages, 4);
    PaintSmallTable(pages, BankOrderTable(facts));
    // The fields take 12 mm, but a new page starts as soon as less than 24 mm are left.
    if (m.Millimetres(24) > pages.Room()) pages.NewPage();
    PaintFormFields(pages,
                    {{QStringLiteral("Bestellt am"), QString(), 35},
                     {QStringLiteral("Konto / Kostenstelle"), QString(), 60},
                     {QStringLiteral("Unterschrift"), QString(), 0}},
                    12);
  }
  // Does not depend on the bank order: the table is printed whenever tillAfter is set, and it is
  // read only after this test.
  if (facts.tillAfter) {
    Gap(pages, 4);
    PaintSmallTable(pages, TillTable(*facts.tillAfter));
  }
  Gap(pages, 6);
  PaintSignatures(pages, facts);
}

}  // namespace pavenzo::print
