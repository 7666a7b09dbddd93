#pragma once

#include "core/denominations.h"
#include "print/record.h"
#include "print/record_pages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace pavenzo::print {

// The table of persons, one row of fixed height for each, to sign in. A page that the table
// leaves ends with the sum carried forward ("Übertrag"), and the next page starts with its
// column headings and that sum again; the table ends with the sum of all persons.
class PersonsTable {
 public:
  PersonsTable(RecordPages& pages, const RecordFacts& facts);

  // The column headings, below whatever the page holds so far.
  void Begin();
  // A row for each person of the line, painted where the page is painted.
  void Add(const Envelope& envelope);
  // Rows for that many persons, only walked: the same pages as their rows would take.
  void Skip(std::uint64_t persons);
  // The sum of all persons in the last row.
  void End();

  std::uint64_t Persons() const { return persons_; }
  std::int64_t PaidCents() const { return paidCents_; }

 private:
  enum Column { Number, Name, Amount, Count, Pieces, Subtotal, Date, Signature, Line, Columns };

  void FitColumns(const RecordFacts& facts);
  // The width left for the name by the other columns.
  double NameRoom() const;
  // Makes room for one more row, on the next page where this one is full.
  double NextRow();
  void BreakPage();
  void PaintHeadings();
  void PaintSumRow(const QString& label);
  void TakeTexts(const Envelope& envelope);
  void PaintRow(double top, bool firstOfLine);
  void CloseGrid();
  double Left(Column column) const;
  void DrawRight(QPainter& painter, const PlainWidths& widths, Column column, double baseline,
                 const QString& text) const;
  void StartRows();
  void TakeRows(std::uint64_t rows);

  RecordPages& pages_;
  const RecordMeasures& m_;
  std::array<double, Columns> widths_{};
  // Rows that still fit on this page above the carried sum.
  std::uint64_t rowsLeft_ = 0;
  double rowsTop_ = 0;
  std::uint64_t rowsUsed_ = 0;
  double gridTop_ = 0;
  std::uint64_t persons_ = 0;
  std::int64_t paidCents_ = 0;
  // "×500" … "×0,01", made once.
  std::array<QString, DenominationCount> times_;
  // The texts of the line being painted, made once for all its persons.
  std::vector<QString> nameLines_;
  std::vector<QString> piecesLines_;
  QString amount_;
  QString count_;
  QString subtotal_;
  QString line_;
  QString transfer_;
};

}  // namespace pavenzo::print
