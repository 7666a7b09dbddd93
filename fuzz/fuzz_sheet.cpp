/*
 * Decodes the fuzzer's bytes into a sequence of sheet operations and checks the sheet after each
 * one. A single PayoutSheet lives through the whole input, so every operation meets the state the
 * earlier ones left behind. CheckResult runs only right after a successful Calculate, while
 * CheckHiddenRowsEmpty runs after every operation.
 */
#include "core/amount.h"
#include "core/sheet.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using pavenzo::PayoutSheet;

// Paired with the sheet's tallies by index in CheckResult, so order and length must match them.
constexpr std::uint64_t EuroCents[] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100};
constexpr std::uint64_t CentCents[] = {50, 20, 10, 5, 2, 1};

void CheckHiddenRowsEmpty(const PayoutSheet& sheet) {
  for (int row = sheet.LastVisibleRow() + 1; row < PayoutSheet::RowCount; ++row) {
    FUZZ_CHECK(sheet.Amount(row).empty() && sheet.Count(row).empty());
  }
}

// After a successful calculation the rows are compacted, valid and paid exactly.
void CheckResult(const PayoutSheet& sheet) {
  // Once an empty row is seen, a later filled one fails: amounts in rows 0, 1 and 3 trip the check
  // at row 3.
  bool gap = false;
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    if (sheet.Amount(row).empty()) {
      FUZZ_CHECK(sheet.Count(row).empty());
      gap = true;
      continue;
    }
    FUZZ_CHECK(!gap);
    FUZZ_CHECK(pavenzo::ParseAmount(sheet.Amount(row)) > 0);
    FUZZ_CHECK(pavenzo::ParseCount(sheet.Count(row)).has_value());
  }
  std::uint64_t paid = 0;
  for (int i = 0; i < 9; ++i) paid += sheet.EuroTally()[i].Pieces * EuroCents[i];
  for (int i = 0; i < 6; ++i) paid += sheet.CentTally()[i].Pieces * CentCents[i];
  // One piece of 50000 and two of 20 must give a total of 50040.
  FUZZ_CHECK(paid == static_cast<std::uint64_t>(sheet.GrandTotalCents()));
  // A total of zero is accepted, but then there must be neither a result nor result lines.
  FUZZ_CHECK(sheet.HasResult() == (sheet.GrandTotalCents() != 0));
  FUZZ_CHECK(sheet.HasResult() == !sheet.ResultLines().empty());
}

}  // namespace

// Drives the sheet with a random sequence of edits and commands.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  PayoutSheet sheet;
  // Each choice of operation uses up input, so the loop ends.
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
      case 0:
      case 1: {
        const int row = input.ConsumeIntegralInRange(0, sheet.LastVisibleRow());
        const auto column = input.ConsumeBool() ? pavenzo::Column::Amount : pavenzo::Column::Count;
        std::string text = input.ConsumeRandomLengthString(16);
        // Compared before the move takes the text away; rewriting a cell with the text it already
        // holds may keep the result.
        const bool change = sheet.Text({row, column}) != text;
        sheet.SetText({row, column}, std::move(text));
        if (change) FUZZ_CHECK(!sheet.HasResult());
        break;
      }
      case 2:
      case 3: {
        const pavenzo::Outcome outcome = sheet.Calculate();
        FUZZ_CHECK(!sheet.Calculating());
        FUZZ_CHECK(outcome.focus.has_value());
        if (outcome.ok) {
          CheckResult(sheet);
        } else {
          FUZZ_CHECK(outcome.beep && sheet.IsMarked(*outcome.focus));
          FUZZ_CHECK(!sheet.HasResult() && sheet.ResultLines().empty());
        }
        break;
      }
      case 4:
        sheet.ExpandRows();
        break;
      case 5:
        sheet.ShrinkRows();
        break;
      case 6:
        sheet.SetRowLevel(input.ConsumeIntegralInRange(-1, 3));
        break;
      case 7:
        sheet.ClearAllRows();
        break;
    }
    CheckHiddenRowsEmpty(sheet);
  }
  return 0;
}
