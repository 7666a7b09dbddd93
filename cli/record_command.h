#pragma once

#include "cli/arguments.h"
#include "cli/command_io.h"
#include "cli/pdf_output.h"

namespace pavenzo::cli {

// The payout record of a persons list as a PDF, in memory that does not grow with the list:
// the list is read once for its totals and the widths of its columns, and once more while the
// pages are painted. Standard input is held in a temporary file between the two, and the PDF
// in another until it is complete, so a failure leaves no half a record behind.
int PersonsListRecord(const Arguments& arguments, Streams streams, PdfOutput& painter);

}  // namespace pavenzo::cli
