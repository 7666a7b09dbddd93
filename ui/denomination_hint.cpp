/*
 * Puts the ways in which a choice departs from paying with every denomination and no rule into one
 * line of text.
 */
#include "ui/denomination_hint.h"

#include "core/german_number.h"

#include <vector>

namespace pavenzo {
namespace {

std::string Euros(int index) {
  return DenominationEuroText(index) + " €";
}

std::string MinimumText(const std::vector<MinimumPieces>& minimum) {
  // Two pieces of 5 € and one of 10 € give "mindestens 2 × 5 €, 1 × 10 €".
  std::string text = "mindestens ";
  for (std::size_t i = 0; i < minimum.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(minimum[i].count) + " × " + Euros(minimum[i].index);
  }
  return text;
}

}  // namespace

std::string DenominationHintText(const DenominationChoice& choice) {
  std::vector<std::string> parts;
  if (!choice.AllChosen()) parts.push_back(WithoutText(choice.set));
  if (choice.rules.maxNote) parts.push_back("größter Schein " + Euros(*choice.rules.maxNote));
  if (!choice.rules.minimum.empty()) parts.push_back(MinimumText(choice.rules.minimum));
  if (choice.rules.roundCents != 0) {
    parts.push_back("Personenliste bar auf " + FormatMoneyCents(choice.rules.roundCents) +
                    " € abgerundet");
  }
  std::string text;
  for (const std::string& part : parts) {
    // The separator goes in front of a part only once there is text, so a single part stands
    // alone.
    if (!text.empty()) text += "; ";
    text += part;
  }
  return text;
}

}  // namespace pavenzo
