/*
 * Parses a till's stock line by line into counts indexed by denomination and stops with an error
 * at the first line that does not fit. Duplicates are tracked in flags of their own, since a count
 * of 0 is allowed and the counts could not show them.
 */
#include "reports/till_file.h"

#include "platform/escape_controls.h"

#include <array>
#include <optional>
#include <string>

namespace pavenzo {
namespace {

// At most a thousand million pieces of one value: more than any till holds.
constexpr std::size_t MaxCountDigits = 10;

}  // namespace

PieceCounts ReadTill(std::istream& in) {
  PieceCounts till{};
  std::array<bool, DenominationCount> seen{};
  std::string line;
  std::uint64_t number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines are skipped, so a message names the line as an editor numbers it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const std::size_t semicolon = line.find(';');
    const std::optional<int> index = semicolon == std::string::npos
                                         ? std::nullopt
                                         : DenominationOfText(line.substr(0, semicolon));
    const std::string count = semicolon == std::string::npos ? "" : line.substr(semicolon + 1);
    // "2;50;1" leaves "50;1" as the count and fails the digit test, as a sign or blank would.
    if (!index || count.empty() || count.size() > MaxCountDigits ||
        count.find_first_not_of("0123456789") != std::string::npos) {
      throw TillFileError("Zeile " + std::to_string(number) + ": „" + EscapeControls(line) +
                          "“ ist kein WERT;STÜCK wie 2;50");
    }
    if (seen[*index]) {
      throw TillFileError("Zeile " + std::to_string(number) + ": " + DenominationEuroText(*index) +
                          " € steht schon in einer früheren Zeile");
    }
    seen[*index] = true;
    // Ten digits at most, so stoull can neither throw nor overflow.
    till[*index] = std::stoull(count);
  }
  if (in.bad()) throw std::ios_base::failure("till file");
  return till;
}

}  // namespace pavenzo
