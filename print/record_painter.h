#pragma once

#include "print/document.h"
#include "print/record.h"

class QPagedPaintDevice;

namespace pavenzo::print {

// The payout record as an office signs and files it: on the first page who pays, for which
// period, on which day and through whom, and by which rules; then a row per person (running
// number, name, amount, count, the pieces of one envelope, the line's subtotal, room for the
// date and the signature, the list's line) with the carried-forward sum at the foot of each page
// and the head of the next; then the pieces of all envelopes with their check total, the total
// in words, the bank order with the fields of its form, and the signatures of the cashier and of
// the person who checked. Every later page repeats a short head, every page says "Seite x von y".

// The number of pages the record takes on the device's paper. Reads nothing: the persons' rows
// all have one height, so their pages follow from their number.
int CountRecordPages(const RecordFacts& facts, QPagedPaintDevice& device);

// Paints the pages of the range, each person's row as `pass` reads the list. Raises
// PlatformError when the list read differs from the one the facts were taken from. Returns the
// number of pages.
int PaintRecord(const RecordFacts& facts, const EnvelopePass& pass, QPagedPaintDevice& device,
                PageRange range = {});

// The record as a document for the printer, its pages painted from `pass` when printed.
Document RecordDocument(RecordFacts facts, EnvelopePass pass);

}  // namespace pavenzo::print
