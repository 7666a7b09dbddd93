#pragma once

#include "print/record.h"
#include "print/record_pages.h"

namespace pavenzo::print {

// The first page's head: the title, the header's fields (a rule to write on where one is
// empty), the payout in one line, and the rules it was made by.
void PaintRecordHeader(RecordPages& pages, const RecordFacts& facts);

// What follows the persons: the pieces of all envelopes with their check total and the total
// in words, the bank order with its form's fields, and the signatures. A table that does not fit
// below the persons starts a new page, and one longer than a page goes on under its heading
// with "(Fortsetzung)".
void PaintRecordTail(RecordPages& pages, const RecordFacts& facts);

}  // namespace pavenzo::print
