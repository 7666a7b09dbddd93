/*
 * Turns minimum pieces into a line of text and back. Reading cuts the line at the separators, lets
 * ReadItem check each item by itself, and then checks it against the items before it and the set
 * that pays. It stops at the first problem, and the rules read up to there stay in the result
 * beside the message.
 */
#include "ui/minimum_pieces_text.h"

#include <algorithm>
#include <optional>

namespace pavenzo {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == ';' || c == '\t';
}

// "5=1"; nothing unless the count is 1 to 99 and the value a denomination.
std::optional<MinimumPieces> ReadItem(std::string_view item) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::optional<int> index = DenominationOfText(item.substr(0, equals));
  const std::string_view count = item.substr(equals + 1);
  // The limit of two characters also keeps the number small enough for stoul below; "05" passes as
  // 5, while "100" and "-1" do not.
  if (!index || count.empty() || count.size() > 2 ||
      count.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const auto pieces = static_cast<std::uint32_t>(std::stoul(std::string(count)));
  if (pieces == 0) return std::nullopt;
  return MinimumPieces{*index, pieces};
}

std::string Euros(int index) {
  return DenominationEuroText(index) + " €";
}

}  // namespace

std::string MinimumPiecesText(const std::vector<MinimumPieces>& minimum) {
  std::string text;
  for (const MinimumPieces& rule : minimum) {
    if (!text.empty()) text += ' ';
    text += DenominationEuroText(rule.index) + '=' + std::to_string(rule.count);
  }
  return text;
}

MinimumPiecesReading ReadMinimumPieces(std::string_view text, DenominationSet paying) {
  MinimumPiecesReading reading;
  std::size_t at = 0;
  while (at < text.size()) {
    if (IsSeparator(text[at])) {
      ++at;
      continue;
    }
    // A blank inside an item splits it: "5 = 1" becomes three items, and the first, "5", is
    // refused for want of a "=".
    std::size_t end = at;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view item = text.substr(at, end - at);
    at = end;
    const std::optional<MinimumPieces> rule = ReadItem(item);
    if (!rule) {
      reading.problem = "Ungültige Mindeststückzahl „" + std::string(item) +
                        "“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)";
      return reading;
    }
    // Only the index is compared, so "5=1 5=2" is refused although the counts differ.
    const auto same = [&rule](const MinimumPieces& other) { return other.index == rule->index; };
    if (std::any_of(reading.minimum.begin(), reading.minimum.end(), same)) {
      reading.problem =
          "Die Mindeststückzahl für " + Euros(rule->index) + " ist mehrfach angegeben";
      return reading;
    }
    if (!paying.Contains(rule->index)) {
      reading.problem = "Die Mindeststückzahl für " + Euros(rule->index) +
                        " gilt nicht: diese Stückelung wird nicht verwendet";
      return reading;
    }
    reading.minimum.push_back(*rule);
  }
  // Indexes run from the largest value down, so "1=2;5=1" comes back as 5=1, then 1=2.
  std::sort(reading.minimum.begin(), reading.minimum.end(),
            [](const MinimumPieces& a, const MinimumPieces& b) { return a.index < b.index; });
  return reading;
}

}  // namespace pavenzo
