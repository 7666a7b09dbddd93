#include "reports/payroll_csv.h"

#include "core/german_number.h"
#include "platform/escape_controls.h"

#include <string_view>

namespace pavenzo {
namespace {

constexpr const char* LineEnd = "\r\n";

// Quoted where a spreadsheet would otherwise split or trim the field.
std::string CsvField(const std::string& text) {
  const bool plain = text.find_first_of(";\"\r\n") == std::string::npos &&
                     (text.empty() || (text.front() != ' ' && text.back() != ' '));
  if (plain) return text;
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

// A name as a spreadsheet should show it: control characters escaped as in messages, and a
// leading "'" where the spreadsheet would otherwise take the name for a formula and run it.
std::string NameCell(const std::string& name) {
  std::string cell = EscapeControls(name);
  if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos) {
    cell.insert(0, 1, '\'');
  }
  return CsvField(cell);
}

std::string ColumnName(int index) {
  return DenominationEuroText(index) + " €";
}

}  // namespace

// The subtotals as a table of their own, its amounts the list's as in the sum above.
std::string PayrollCsvWriter::GroupRows() const {
  std::string csv = LineEnd + CsvField(GroupLabel()) + ";Betrag;Personen";
  for (int i = 0; i < DenominationCount; ++i) {
    if (set_.Contains(i)) csv += ";" + ColumnName(i);
  }
  if (Transfers()) csv += ";Überweisung";
  csv += LineEnd;
  for (const PayrollGroup& group : Groups()) {
    csv += NameCell(group.name) + ";" + FormatMoneyCents(group.totalCents + group.transferCents) +
           ";" + std::to_string(group.persons);
    for (int i = 0; i < DenominationCount; ++i) {
      if (set_.Contains(i)) csv += ";" + std::to_string(group.pieces[i]);
    }
    if (Transfers()) csv += ";" + FormatMoneyCents(group.transferCents);
    csv += LineEnd;
  }
  return csv;
}

void PayrollCsvWriter::FormatEnvelope(const Envelope& envelope, bool, std::string& row) const {
  const Payee& payee = envelope.payee;
  row += std::to_string(payee.line) + ";" + NameCell(payee.name) + ";" +
         FormatMoneyCents(payee.amountCents) + ";" + std::to_string(payee.count);
  for (int i = 0; i < DenominationCount; ++i) {
    if (set_.Contains(i)) row += ";" + std::to_string(envelope.pieces[i]);
  }
  if (Transfers()) row += ";" + FormatMoneyCents(envelope.transferCents);
  // Last, so the columns before them stand where they stand for any list.
  if (NumberColumn()) row += ";" + NameCell(payee.number);
  if (DepartmentColumn()) row += ";" + NameCell(payee.department);
  row += LineEnd;
}

void PayrollCsvWriter::FormatHead(const PayrollTotals&, std::ostream& out) const {
  std::string csv = "\xEF\xBB\xBFZeile;Name;Betrag;Anzahl";
  for (int i = 0; i < DenominationCount; ++i) {
    if (set_.Contains(i)) csv += ";" + ColumnName(i);
  }
  if (Transfers()) csv += ";Überweisung";
  if (Envelopes() && NumberColumn()) csv += ";Personalnummer";
  if (Envelopes() && DepartmentColumn()) csv += ";Abteilung";
  csv += LineEnd;
  out << csv;
}

void PayrollCsvWriter::FormatRest(const PayrollTotals& totals,
                                  const std::vector<BankOrderLine>* bankOrder, bool,
                                  std::ostream& out) const {
  // With transfers the sum is the list's, like the amounts above it, and the last column says
  // how much of it goes by transfer.
  std::string csv = ";Summe;" + FormatMoneyCents(totals.totalCents + totals.transferCents) + ";" +
                    std::to_string(totals.persons);
  for (int i = 0; i < DenominationCount; ++i) {
    if (set_.Contains(i)) csv += ";" + std::to_string(totals.pieces[i]);
  }
  if (Transfers()) csv += ";" + FormatMoneyCents(totals.transferCents);
  csv += LineEnd;
  if (!GroupLabel().empty()) csv += GroupRows();
  if (bankOrder) {
    csv += LineEnd;
    csv += "Wert;Stück;Einheit;Stück je Einheit;Einheiten;Einzeln";
    csv += LineEnd;
    for (const BankOrderLine& line : *bankOrder) {
      csv += ColumnName(line.index) + ";" +
             std::to_string(line.units * line.unitSize + line.loose) + ";" +
             (line.unit == PackUnit::Bundle ? "Bündel" : "Rolle") + ";" +
             std::to_string(line.unitSize) + ";" + std::to_string(line.units) + ";" +
             std::to_string(line.loose) + LineEnd;
    }
    if (TillAfter()) {
      csv += LineEnd;
      csv += "Wert;In der Kasse nach der Auszahlung";
      csv += LineEnd;
      for (int i = 0; i < DenominationCount; ++i) {
        if ((*TillAfter())[i] != 0) {
          csv += ColumnName(i) + ";" + std::to_string((*TillAfter())[i]) + LineEnd;
        }
      }
    }
  }
  out << csv;
}

}  // namespace pavenzo
