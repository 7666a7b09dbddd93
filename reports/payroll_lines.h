#pragma once

#include "core/bank_order.h"
#include "core/payroll.h"
#include "core/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pavenzo {

// The texts of a payout that the text output and the printed list share.

// "116x", "500", "EURO", as the result list writes a line.
ResultLine PiecesLine(std::uint64_t pieces, int index);
// A line for each denomination with pieces, largest first.
std::vector<ResultLine> PiecesLines(const PieceCounts& pieces);

// The pieces in one line, for an envelope: "2x 500 EURO, 1x 50 CENT", each item held together
// by no-break spaces.
std::string PiecesSummary(const PieceCounts& pieces);

// "Umschläge: 3 Personen".
std::string EnvelopesHeading(std::uint64_t persons);
// "Bert", or with the list's extra columns "Bert (Pers.-Nr. 17, Vertrieb)", on one line.
std::string PayeeLabel(const Payee& payee);
// "Zeile 3: Bert, 2 × 0,60  €", or with the list's extra columns "Zeile 3: Bert (Pers.-Nr. 17,
// Vertrieb), 2 × 0,60  €"; each text keeps to its line, its control characters made blanks.
std::string EnvelopeHeading(const Payee& payee);

std::string BankOrderHeading();
// How the bank packs a denomination's pieces: "3 Bündel à 100, 12 einzeln", "2 Rollen à 25".
std::string BankOrderPacking(const BankOrderLine& line);
// The bank order for reading, LF after every line: its heading, an empty line, then for each
// denomination the pieces as the report writes them, a tab and the packing.
std::string BankOrderText(const std::vector<BankOrderLine>& order);
// The same for the clipboard beside the list: CR LF after every line, as the list has them, and
// after an empty line the total line as the list writes it ("Summe:   1.000,50  €").
std::string BankOrderClipboardText(const std::vector<BankOrderLine>& order,
                                   const std::string& totalLine);

}  // namespace pavenzo
