/*
 * Translates between a denomination's written form and its index in DenominationCents. Reading
 * goes from text through a rounded cent value to the index, while writing starts from the index.
 * The lookups through at() throw std::out_of_range for an index outside the table.
 */
#include "core/denominations.h"

#include "core/amount.h"

#include <cmath>
#include <vector>

namespace pavenzo {

std::optional<int> DenominationOfText(std::string_view text) {
  const double value = ParseAmount(text);
  if (value <= 0) return std::nullopt;
  // Many decimal fractions are inexact as a double, so the product is rounded before the exact
  // comparison below.
  const std::int64_t cents = std::llround(value * 100.0);
  for (int i = 0; i < DenominationCount; ++i) {
    if (DenominationCents[i] == cents) return i;
  }
  return std::nullopt;
}

std::string DenominationValueText(int index) {
  const std::int64_t cents = DenominationCents.at(index);
  return std::to_string(cents >= 100 ? cents / 100 : cents);
}

std::string DenominationUnit(int index) {
  return DenominationCents.at(index) >= 100 ? "EURO" : "CENT";
}

std::string DenominationEuroText(int index) {
  const std::int64_t cents = DenominationCents.at(index);
  if (cents >= 100) return std::to_string(cents / 100);
  // Below 10 cents a zero is put in: 5 gives 0,05 and 50 gives 0,50.
  return "0," + std::string(cents < 10 ? "0" : "") + std::to_string(cents);
}

std::string DenominationEuroSign(int index) {
  return DenominationEuroText(index) + "\u00A0€";
}

bool IsNote(int index) {
  return DenominationCents.at(index) >= 500;
}

std::string WithoutText(DenominationSet set) {
  std::vector<std::string> missing;
  for (int i = 0; i < DenominationCount; ++i) {
    if (!set.Contains(i)) missing.push_back(DenominationEuroText(i) + " €");
  }
  std::string text;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    // The first entry is tested first, so a single missing one gets "ohne " and no " und ".
    text += i == 0 ? "ohne " : i + 1 == missing.size() ? " und " : ", ";
    text += missing[i];
  }
  return text;
}

}  // namespace pavenzo
