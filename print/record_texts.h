#pragma once

#include "core/denominations.h"
#include "print/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pavenzo::print {

// The record's texts, apart from where they stand on the page.

// Outside text on one line: control characters become blanks.
std::string OneLine(std::string text);

// The first page's field labels with their values, in the order they stand.
struct HeaderField {
  std::string label;
  std::string value;
};
std::vector<HeaderField> HeaderFields(const RecordHeader& header);
// The head of every further page: the title and the header's filled fields.
std::string RunningHead(const RecordHeader& header);
// The sentences on the first page that say how the payout was made.
std::vector<std::string> RuleSentences(const RecordFacts& facts);

// The check total of the pieces: every piece at its value.
std::int64_t PiecesValue(const PieceCounts& pieces);

}  // namespace pavenzo::print
