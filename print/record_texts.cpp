/*
 * Turns the record's header, rules and piece counts into one-line texts and a check value, without
 * touching the page.
 */
#include "print/record_texts.h"

namespace pavenzo::print {

std::string OneLine(std::string text) {
  for (char& ch : text) {
    // The cast keeps the bytes of UTF-8 letters such as "ü", which are negative where char is
    // signed, from counting as control characters.
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  }
  return text;
}

std::vector<HeaderField> HeaderFields(const RecordHeader& header) {
  return {{"Auszahlende Stelle", OneLine(header.payer)},
          {"Abrechnungszeitraum", OneLine(header.period)},
          {"Auszahlungstag", OneLine(header.date)},
          {"Kassierer/in", OneLine(header.cashier)}};
}

// An empty part is left out together with its separator.
std::string RunningHead(const RecordHeader& header) {
  std::string head = "Auszahlungsliste";
  for (const std::string& part : {header.payer, header.period, header.date}) {
    if (!part.empty()) head += " · " + OneLine(part);
  }
  return head;
}

std::vector<std::string> RuleSentences(const RecordFacts& facts) {
  if (facts.rules.empty()) {
    return {
        "Stückelungen: alle Scheine und Münzen; jeder Betrag genau und mit den wenigsten "
        "Stücken"};
  }
  return facts.rules;
}

// Three pieces of 500 cents and two of 20 give 1540.
std::int64_t PiecesValue(const PieceCounts& pieces) {
  std::int64_t value = 0;
  for (int i = 0; i < DenominationCount; ++i) {
    value += static_cast<std::int64_t>(pieces[i]) * DenominationCents[i];
  }
  return value;
}

}  // namespace pavenzo::print
