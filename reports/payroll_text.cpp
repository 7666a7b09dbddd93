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

std::string PayrollTextWriter::Finish(const PayrollTotals& totals,
                                      const std::vector<BankOrderLine>* bankOrder) const {
  const std::string sum = FormatMoneyCents(totals.totalCents);
  std::string text = "Stückelungsliste\n\n";
  AppendPieces(text, totals.pieces);
  text += "\nSumme:   " + sum + "  €\n\nIn Worten: \n" + AmountInWords(sum, 3, true) + "\n";
  if (envelopes_) {
    text += "\nUmschläge: " + std::to_string(totals.persons) +
            (totals.persons == 1 ? " Person\n" : " Personen\n");
    text += envelopeLines_;
  }
  if (bankOrder) {
    text += "\nBankbestellung\n\n";
    for (const BankOrderLine& line : *bankOrder) {
      text += PiecesLine(line.units * line.unitSize + line.loose, line.index) + "\t" +
              Packing(line) + "\n";
    }
  }
  return text;
}

}  // namespace pavenzo
