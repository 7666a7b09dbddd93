/*
 * Narrows a denomination set by the largest note and describes a set and its rules in German
 * lines. PayoutRulesLines checks each rule on its own and adds the lines in a fixed order, with
 * the helpers above it joining the lists inside a line. It describes the set as given, so a set
 * already narrowed by EffectiveSet would also name the notes above the limit as left out.
 */
#include "core/payout_rules.h"

#include "core/german_number.h"

namespace pavenzo {
namespace {

std::string PiecesList(const std::vector<MinimumPieces>& pieces) {
  std::string text;
  for (const MinimumPieces& item : pieces) {
    if (!text.empty()) text += ", ";
    text += std::to_string(item.count) + " × " + DenominationEuroSign(item.index);
  }
  return text;
}

std::string OnHandText(const PieceCounts& onHand) {
  std::string text;
  for (int i = 0; i < DenominationCount; ++i) {
    if (onHand[i] == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(onHand[i]) + " × " + DenominationEuroSign(i);
  }
  // An onHand that is set but holds only zeros still gets its line, with "leer" in place of a
  // list.
  return text.empty() ? "leer" : text;
}

// "ohne 500 €, 0,02 € und 0,01 €", each amount held together with its sign.
std::string LeftOutText(DenominationSet set) {
  std::vector<int> missing;
  for (int i = 0; i < DenominationCount; ++i) {
    if (!set.Contains(i)) missing.push_back(i);
  }
  std::string text;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    // The first test wins, so a single missing denomination reads "ohne 500 €" and never starts
    // with " und ".
    text += i == 0 ? "ohne " : i + 1 == missing.size() ? " und " : ", ";
    text += DenominationEuroSign(missing[i]);
  }
  return text;
}

}  // namespace

DenominationSet EffectiveSet(DenominationSet set, const PayoutRules& rules) {
  if (!rules.maxNote) return set;
  // Lower indexes are larger values and the limit itself stays: a maxNote of 2, the 100 euro note,
  // takes out 500 and 200.
  for (int i = 0; i < *rules.maxNote; ++i) set = set.Without(i);
  return set;
}

std::vector<std::string> PayoutRulesLines(DenominationSet set, const PayoutRules& rules) {
  std::vector<std::string> lines;
  if (!(set == DenominationSet::All())) lines.push_back("Stückelungen: " + LeftOutText(set));
  if (rules.maxNote) {
    lines.push_back("Größter Schein je Person: " + DenominationEuroSign(*rules.maxNote));
  }
  if (!rules.minimum.empty()) {
    lines.push_back("Mindestens je Person, wo der Betrag es erlaubt: " + PiecesList(rules.minimum));
  }
  if (rules.roundCents != 0) {
    lines.push_back("Bar abgerundet auf " + FormatEuroCents(rules.roundCents) +
                    ", der Rest per Überweisung");
  }
  if (rules.onHand)
    lines.push_back("Kassenbestand vor der Auszahlung: " + OnHandText(*rules.onHand));
  if (rules.expectedTotalCents) {
    lines.push_back("Kontrollsumme: " + FormatEuroCents(*rules.expectedTotalCents) +
                    " abgeglichen");
  }
  return lines;
}

}  // namespace pavenzo
