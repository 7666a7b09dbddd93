#pragma once

#include <cstdint>
#include <string>

namespace pavenzo {

// A denomination and how many pieces of it the whole sheet needs.
struct rc {
  std::string ValueText;
  // Wide enough for 30 rows of 999999 persons each, so it never overflows.
  std::uint64_t Pieces = 0;
};

// One line of the result list: "116x", "500", "EURO".
struct ResultLine {
  std::string pieces;
  std::string value;
  std::string unit;
  friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

// Writes the line of `pieces` of the denomination `index` into `line`, keeping its strings.
void WriteResultLine(ResultLine& line, std::uint64_t pieces, int index);

}  // namespace pavenzo
