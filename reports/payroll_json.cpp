#include "reports/payroll_json.h"

namespace pavenzo {
namespace {

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string json = "\"";
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      json += '\\';
      json += ch;
    } else if (ch == '\n') {
      json += "\\n";
    } else if (ch == '\r') {
      json += "\\r";
    } else if (ch == '\t') {
      json += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      json += "\\u00";
      json += Hex[byte >> 4];
      json += Hex[byte & 0x0F];
    } else {
      json += ch;
    }
  }
  return json + "\"";
}

std::string PiecesArray(const PieceCounts& pieces) {
  std::string json = "[";
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] == 0) continue;
    if (json.size() > 1) json += ", ";
    json += "{\"value_cents\": " + std::to_string(DenominationCents[i]) +
            ", \"count\": " + std::to_string(pieces[i]) + "}";
  }
  return json + "]";
}

}  // namespace

void PayrollJsonWriter::AddEnvelope(const Envelope& envelope) {
  if (!envelopes_) return;
  const Payee& payee = envelope.payee;
  envelopeItems_ += envelopeItems_.empty() ? "\n" : ",\n";
  envelopeItems_ += "    {\"line\": " + std::to_string(payee.line) +
                    ", \"name\": " + JsonString(payee.name) +
                    ", \"amount_cents\": " + std::to_string(payee.amountCents) +
                    ", \"count\": " + std::to_string(payee.count) +
                    ", \"pieces\": " + PiecesArray(envelope.pieces) + "}";
}

std::string PayrollJsonWriter::Finish(const PayrollTotals& totals,
                                      const std::vector<BankOrderLine>* bankOrder) const {
  std::string json = "{\n  \"total_cents\": " + std::to_string(totals.totalCents) +
                     ",\n  \"persons\": " + std::to_string(totals.persons) +
                     ",\n  \"pieces\": " + PiecesArray(totals.pieces);
  if (envelopes_) {
    json += ",\n  \"envelopes\": [" + envelopeItems_ + (envelopeItems_.empty() ? "]" : "\n  ]");
  }
  if (bankOrder) {
    json += ",\n  \"bank_order\": [";
    bool first = true;
    for (const BankOrderLine& line : *bankOrder) {
      json += first ? "\n" : ",\n";
      first = false;
      json += "    {\"value_cents\": " + std::to_string(DenominationCents[line.index]) +
              ", \"unit\": \"" + (line.unit == PackUnit::Bundle ? "bundle" : "roll") +
              "\", \"unit_size\": " + std::to_string(line.unitSize) +
              ", \"units\": " + std::to_string(line.units) +
              ", \"loose\": " + std::to_string(line.loose) + "}";
    }
    json += first ? "]" : "\n  ]";
  }
  return json + "\n}\n";
}

}  // namespace pavenzo
