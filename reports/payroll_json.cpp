/*
 * Writes a payout as one JSON object in steps whose order matters: the head opens the object and,
 * if asked for, the envelope array, each envelope appends one item, and the rest closes the array,
 * adds groups and bank order, and closes the object. Commas stand before an item or key, not after
 * it, so no step has to know what follows. Envelopes put their numbers and pieces into stack
 * buffers of fixed size, while the parts written once build strings.
 */
#include "reports/payroll_json.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pavenzo {
namespace {

// The byte must come in unsigned: as a negative char, a UTF-8 byte from 0x80 up would compare
// below 0x20 and be escaped.
bool NeedsEscape(unsigned char byte) {
  return byte < 0x20 || byte == '"' || byte == '\\' || byte == 0x7F;
}

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped. A name
// without any of them, as nearly every name is, is copied in one piece.
void AppendJsonString(std::string& json, const std::string& text) {
  static constexpr char Hex[] = "0123456789abcdef";
  json += '"';
  std::size_t plain = 0;
  while (plain < text.size() && !NeedsEscape(static_cast<unsigned char>(text[plain]))) ++plain;
  json.append(text, 0, plain);
  for (std::size_t i = plain; i < text.size(); ++i) {
    const char ch = text[i];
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
  json += '"';
}

// Returns the place after the last digit, so calls can be chained. The caller keeps 20 characters
// free, the length of the largest 64-bit value; with that room to_chars cannot fail.
char* PutNumber(char* at, std::uint64_t value) {
  if (value < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  return std::to_chars(at, at + 20, value).ptr;
}

// Neither checks the room nor writes a closing zero: the size of each buffer has to cover all
// texts put into it.
char* PutText(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// What comes before each piece's count, first and later in a list.
struct PieceOpenings {
  std::array<std::string, DenominationCount> first;
  std::array<std::string, DenominationCount> later;
};

// Made at the first call and only read afterwards; the language runs the initialiser once even
// when threads meet here.
const PieceOpenings& Openings() {
  static const PieceOpenings openings = [] {
    PieceOpenings made;
    for (int i = 0; i < DenominationCount; ++i) {
      const std::string item =
          "{\"value_cents\": " + std::to_string(DenominationCents[i]) + ", \"count\": ";
      made.first[i] = item;
      made.later[i] = ", " + item;
    }
    return made;
  }();
  return openings;
}

// The longest list of pieces: fifteen items of at most 36 characters and 20 digits each.
constexpr std::size_t PiecesRoom = 2 + DenominationCount * 60;

// Needs PiecesRoom characters at `at`. One piece of 50 cents and two of 10 give [{"value_cents":
// 50, "count": 1}, {"value_cents": 10, "count": 2}]; without any pieces it is [].
char* PutPieces(char* at, const PieceCounts& pieces) {
  const PieceOpenings& openings = Openings();
  *at++ = '[';
  bool first = true;
  for (int i = 0; i < DenominationCount; ++i) {
    if (pieces[i] == 0) continue;
    // The first item written takes the opening without a comma, whatever its index, since
    // denominations before it may have been skipped.
    at = PutText(at, first ? openings.first[i] : openings.later[i]);
    first = false;
    at = PutNumber(at, pieces[i]);
    *at++ = '}';
  }
  *at++ = ']';
  return at;
}

std::string PiecesArray(const PieceCounts& pieces) {
  char json[PiecesRoom];
  return std::string(json, PutPieces(json, pieces));
}

}  // namespace

void PayrollJsonWriter::FormatEnvelope(const Envelope& envelope, bool first,
                                       std::string& item) const {
  const Payee& payee = envelope.payee;
  // At most 15 characters of opening, 20 digits and 10 characters for the name's key: 45 of the
  // 64. A longer key needs this counted again.
  char head[64];
  char* at = PutText(head, first ? "\n    {\"line\": " : ",\n    {\"line\": ");
  at = PutText(PutNumber(at, payee.line), ", \"name\": ");
  item.append(head, at);
  // The name goes straight into the item, as its length has no bound that a buffer could cover.
  AppendJsonString(item, payee.name);
  // Four keys of at most 20 characters, four numbers of at most 20 digits, then the pieces.
  char tail[160 + PiecesRoom];
  at = PutText(tail, ", \"amount_cents\": ");
  at = PutNumber(at, static_cast<std::uint64_t>(payee.amountCents));
  at = PutText(at, ", \"count\": ");
  at = PutNumber(at, payee.count);
  if (Transfers()) {
    at = PutText(at, ", \"transfer_cents\": ");
    at = PutNumber(at, static_cast<std::uint64_t>(envelope.transferCents));
  }
  // Without the extra columns the pieces still fit the buffer and one append ends the item. Number
  // and department can be of any length, so with them the buffer is emptied first and the item
  // goes on as a string.
  if (!NumberColumn() && !DepartmentColumn()) {
    at = PutText(at, ", \"pieces\": ");
    at = PutPieces(at, envelope.pieces);
    *at++ = '}';
    item.append(tail, at);
    return;
  }
  item.append(tail, at);
  // The list's columns decide, not this payee's value: an empty number is written as "", so the
  // items of one list share the same keys.
  if (NumberColumn()) {
    item += ", \"number\": ";
    AppendJsonString(item, payee.number);
  }
  if (DepartmentColumn()) {
    item += ", \"department\": ";
    AppendJsonString(item, payee.department);
  }
  item += ", \"pieces\": " + PiecesArray(envelope.pieces) + "}";
}

void PayrollJsonWriter::FormatHead(const PayrollTotals& totals, std::ostream& out) const {
  std::string json = "{\n  \"total_cents\": " + std::to_string(totals.totalCents);
  if (Transfers()) json += ",\n  \"transfer_cents\": " + std::to_string(totals.transferCents);
  out << json + ",\n  \"persons\": " + std::to_string(totals.persons) +
             ",\n  \"pieces\": " + PiecesArray(totals.pieces);
  // Left open for the items of FormatEnvelope; FormatRest closes it under the same condition, and
  // the two must stay alike.
  if (Envelopes()) out << ",\n  \"envelopes\": [";
}

// The subtotals of each group, the cash and the transfer apart as in the totals.
std::string PayrollJsonWriter::GroupsJson() const {
  std::string json = ",\n  \"groups\": [";
  bool first = true;
  for (const PayrollGroup& group : Groups()) {
    json += first ? "\n    {\"department\": " : ",\n    {\"department\": ";
    first = false;
    AppendJsonString(json, group.name);
    json += ", \"total_cents\": " + std::to_string(group.totalCents);
    if (Transfers()) json += ", \"transfer_cents\": " + std::to_string(group.transferCents);
    json += ", \"persons\": " + std::to_string(group.persons) +
            ", \"pieces\": " + PiecesArray(group.pieces) + "}";
  }
  // Without a group the bracket closes on the same line as [], otherwise on a line of its own.
  json += first ? "]" : "\n  ]";
  return json;
}

void PayrollJsonWriter::FormatRest(const PayrollTotals&,
                                   const std::vector<BankOrderLine>* bankOrder, bool anyEnvelope,
                                   std::ostream& out) const {
  std::string json;
  if (Envelopes()) json = anyEnvelope ? "\n  ]" : "]";
  // The label decides whether the key appears: with a label but no groups it is an empty array.
  if (!GroupLabel().empty()) json += GroupsJson();
  // A null order leaves out both keys, an empty one gives []; the till is written only beside a
  // bank order.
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
    if (TillAfter()) json += ",\n  \"till_after\": " + PiecesArray(*TillAfter());
  }
  out << json << "\n}\n";
}

}  // namespace pavenzo
