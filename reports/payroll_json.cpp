#include "reports/payroll_json.h"

#include <charconv>
#include <cstdint>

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

void AppendNumber(std::string& json, std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  json.append(digits, end);
}

void AppendPieces(std::string& json, const PieceCounts& pieces) {
  json += '[';
  bool first = true;
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] == 0) continue;
    json += first ? "{\"value_cents\": " : ", {\"value_cents\": ";
    first = false;
    AppendNumber(json, static_cast<std::uint64_t>(DenominationCents[i]));
    json += ", \"count\": ";
    AppendNumber(json, pieces[i]);
    json += '}';
  }
  json += ']';
}

std::string PiecesArray(const PieceCounts& pieces) {
  std::string json;
  AppendPieces(json, pieces);
  return json;
}

}  // namespace

void PayrollJsonWriter::FormatEnvelope(const Envelope& envelope, bool first,
                                       std::string& item) const {
  const Payee& payee = envelope.payee;
  item += first ? "\n    {\"line\": " : ",\n    {\"line\": ";
  AppendNumber(item, payee.line);
  item += ", \"name\": ";
  item += JsonString(payee.name);
  item += ", \"amount_cents\": ";
  AppendNumber(item, static_cast<std::uint64_t>(payee.amountCents));
  item += ", \"count\": ";
  AppendNumber(item, payee.count);
  item += ", \"pieces\": ";
  AppendPieces(item, envelope.pieces);
  item += '}';
}

void PayrollJsonWriter::FormatHead(const PayrollTotals& totals, std::ostream& out) const {
  out << "{\n  \"total_cents\": " + std::to_string(totals.totalCents) +
             ",\n  \"persons\": " + std::to_string(totals.persons) +
             ",\n  \"pieces\": " + PiecesArray(totals.pieces);
  if (Envelopes()) out << ",\n  \"envelopes\": [";
}

void PayrollJsonWriter::FormatRest(const PayrollTotals&,
                                   const std::vector<BankOrderLine>* bankOrder, bool anyEnvelope,
                                   std::ostream& out) const {
  std::string json;
  if (Envelopes()) json = anyEnvelope ? "\n  ]" : "]";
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
  out << json << "\n}\n";
}

}  // namespace pavenzo
