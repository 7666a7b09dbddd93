#include "reports/payroll_text.h"

#include "core/amount_in_words.h"
#include "core/german_number.h"

namespace pavenzo {
namespace {

// "116x		500	EURO", as the result list and the clipboard report write a line.
std::string PiecesLine(std::uint64_t pieces, int index) {
  return FormatPieces(pieces) + "\t\t" + DenominationValueText(index) + "\t" +
         DenominationUnit(index);
}

void AppendPieces(std::string& text, const PieceCounts& pieces) {
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] != 0) text += PiecesLine(pieces[i], i) + "\n";
  }
}

// A name stays on its line: a line end or other control character in a quoted field is a blank.
std::string OneLine(const std::string& name) {
  std::string line = name;
  for (char& ch : line) {
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  }
  return line;
}

std::string Packing(const BankOrderLine& line) {
  std::string text;
  if (line.units != 0) {
    const bool bundle = line.unit == PackUnit::Bundle;
    text = std::to_string(line.units) +
           (bundle            ? " Bündel"
            : line.units == 1 ? " Rolle"
                              : " Rollen") +
           " à " + std::to_string(line.unitSize);
  }
  if (line.loose != 0) {
    if (!text.empty()) text += ", ";
    text += std::to_string(line.loose) + " einzeln";
  }
  return text;
}

// The text's LF line ends as the caller asked for them.
void WriteLines(std::string_view text, std::string_view lineEnd, std::ostream& out) {
  if (lineEnd == "\n") {
    out << text;
    return;
  }
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    out << text.substr(start, end - start) << lineEnd;
    start = end + 1;
  }
  out << text.substr(start);
}

}  // namespace

void PayrollTextWriter::AddEnvelope(const Envelope& envelope) {
  if (!envelopes_) return;
  const Payee& payee = envelope.payee;
  envelopeLines_ += "\nZeile " + std::to_string(payee.line) + ": ";
  if (!payee.name.empty()) envelopeLines_ += OneLine(payee.name) + ", ";
  envelopeLines_ +=
      std::to_string(payee.count) + " × " + FormatMoneyCents(payee.amountCents) + "  €\n";
  AppendPieces(envelopeLines_, envelope.pieces);
}

void PayrollTextWriter::WriteTo(const PayrollTotals& totals,
                                const std::vector<BankOrderLine>* bankOrder,
                                std::ostream& out) const {
  const std::string sum = FormatMoneyCents(totals.totalCents);
  std::string text = "Stückelungsliste\n\n";
  AppendPieces(text, totals.pieces);
  text += "\nSumme:   " + sum + "  €\n\nIn Worten: \n" + AmountInWords(sum, 3, true) + "\n";
  if (envelopes_) {
    text += "\nUmschläge: " + std::to_string(totals.persons) +
            (totals.persons == 1 ? " Person\n" : " Personen\n");
    WriteLines(text, lineEnd_, out);
    WriteLines(envelopeLines_, lineEnd_, out);
    text.clear();
  }
  if (bankOrder) {
    text += "\nBankbestellung\n\n";
    for (const BankOrderLine& line : *bankOrder) {
      text += PiecesLine(line.units * line.unitSize + line.loose, line.index) + "\t" +
              Packing(line) + "\n";
    }
  }
  WriteLines(text, lineEnd_, out);
}

}  // namespace pavenzo
