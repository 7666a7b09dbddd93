/*
 * Fills a result line in place, formatting the count in a stack buffer so that the line's strings
 * can reuse their storage.
 */
#include "core/result.h"

#include "core/denominations.h"
#include "core/german_number.h"

namespace pavenzo {

void WriteResultLine(ResultLine& line, std::uint64_t pieces, int index) {
  char text[NumberBufferSize];
  line.pieces.assign(WritePieces(pieces, text));
  line.value.assign(DenominationValueText(index));
  line.unit.assign(DenominationUnit(index));
}

}  // namespace pavenzo
