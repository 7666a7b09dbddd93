/*
 * Runs one random sequence of edits, normalisations, calculations and changes of denominations on
 * a PayoutSheet and on a plain text model, and checks that the two agree. The model reads its
 * texts afresh whenever it needs a value, so a stale cached value in the sheet would show up as a
 * mismatch. Fields and marks are compared after every step, outcomes after normalising and
 * calculating, and the grand total after a successful calculation.
 */
#include "core/amount.h"
#include "core/denominations.h"
#include "core/exact_breakdown.h"
#include "core/german_number.h"
#include "core/sheet.h"
#include "fuzz_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using pavenzo::Column;
using pavenzo::FieldRef;
using pavenzo::Outcome;
using pavenzo::PayoutSheet;

constexpr int Rows = PayoutSheet::RowCount;

// The normalisation as it was first written, over the texts alone, row by row: the model that the
// sheet's reading over cached cents has to agree with, field for field and mark for mark.
class TextSheet {
 public:
  const std::string& Text(int row, Column column) const { return text_[Slot(row, column)]; }
  bool IsMarked(int row, Column column) const { return marked_[Slot(row, column)]; }

  void SetText(int row, Column column, std::string text) {
    std::string& current = text_[Slot(row, column)];
    // Setting an equal text returns before the mark is touched, so an error mark lasts until the
    // text really changes.
    if (current == text) return;
    current = std::move(text);
    marked_[Slot(row, column)] = false;
  }

  Outcome Normalize() {
    for (int row = 0; row < Rows; ++row) {
      // The count of a row without an amount is dropped unread, so an "x" there does not stop the
      // normalisation.
      if (Amount(row).empty()) {
        SetText(row, Column::Count, "");
        continue;
      }
      // The default is written before the amount is checked: "abc" with no count stops with "1"
      // already in its count field.
      if (Count(row).empty()) SetText(row, Column::Count, "1");
      const double value = pavenzo::ParseAmount(Amount(row));
      if (value < 0) return Mark(row, Column::Amount);
      // A zero amount empties the row before its count is read, so "0" with count "x" vanishes
      // instead of stopping.
      if (value == 0) {
        EmptyRow(row);
        continue;
      }
      // The count is checked before the amount is rewritten, so a bad count leaves this row's
      // amount as typed, while the rows above are already canonical.
      if (!pavenzo::ParseCount(Count(row))) return Mark(row, Column::Count);
      SetText(row, Column::Amount, pavenzo::CanonicalText(value));
    }
    // The amounts are canonical by now, so comparing texts finds equal values such as "1" and
    // "1,00". A pair whose sum is too large stays apart, but the search goes on: under a limit of
    // 999, counts 500, 600 and 7 for one amount become 507 and 600.
    for (int i = 0; i < Rows - 1; ++i) {
      if (Amount(i).empty()) continue;
      for (int j = i + 1; j < Rows; ++j) {
        if (Amount(j) != Amount(i)) continue;
        // The first loop returned on any unreadable count beside an amount, so both dereferences
        // have a value.
        const std::int64_t sum = *pavenzo::ParseCount(Count(i)) + *pavenzo::ParseCount(Count(j));
        if (sum > pavenzo::MaxFieldCount) continue;
        EmptyRow(j);
        SetText(i, Column::Count, std::to_string(sum));
      }
    }
    // Stays 0 both when only row 0 is filled and when the sheet is empty, which is why row 0 is
    // not tested.
    int last = 0;
    for (int row = Rows - 1; row >= 1; --row) {
      if (!Amount(row).empty()) {
        last = row;
        break;
      }
    }
    int k = 0;
    // After a shift k stays put, because the row pulled up may be empty too. With rows 0 and 3
    // filled, two shifts at k = 1 bring row 3 to row 1, and last drops from 3 to 1, where the
    // focus goes.
    while (k < last) {
      if (!Amount(k).empty()) {
        ++k;
        continue;
      }
      // Only texts move up. A mark is not carried along, and a field keeps its own only if the
      // arriving text equals the one it held.
      for (int m = k; m < last; ++m) {
        SetText(m, Column::Amount, Amount(m + 1));
        SetText(m, Column::Count, Count(m + 1));
      }
      EmptyRow(last);
      --last;
    }
    Outcome outcome;
    outcome.focus = pavenzo::AmountField(last);
    return outcome;
  }

  // Normalising, then the first amount the denominations cannot pay, then the display form.
  Outcome Calculate(const pavenzo::ExactBreakdown* breakdown) {
    Outcome outcome = Normalize();
    if (!outcome.ok) return outcome;
    // All amounts are checked before the next loop formats any, so an unpayable one leaves every
    // amount in canonical form.
    for (int row = 0; breakdown != nullptr && row < Rows; ++row) {
      if (!Amount(row).empty() && !breakdown->Of(*pavenzo::ParseAmountCents(Amount(row)))) {
        return Mark(row, Column::Amount);
      }
    }
    for (int row = 0; row < Rows; ++row) {
      if (Amount(row).empty()) continue;
      SetText(row, Column::Amount,
              pavenzo::FormatMoneyCents(*pavenzo::ParseAmountCents(Amount(row))));
    }
    return outcome;
  }

  // Needs readable texts in every row that has an amount, which a successful Calculate ensures.
  std::int64_t TotalCents() const {
    std::int64_t total = 0;
    for (int row = 0; row < Rows; ++row) {
      if (Amount(row).empty()) continue;
      total += *pavenzo::ParseAmountCents(Amount(row)) * *pavenzo::ParseCount(Count(row));
    }
    return total;
  }

 private:
  static std::size_t Slot(int row, Column column) {
    return static_cast<std::size_t>(row) * 2 + (column == Column::Amount ? 0 : 1);
  }
  const std::string& Amount(int row) const { return Text(row, Column::Amount); }
  const std::string& Count(int row) const { return Text(row, Column::Count); }
  void EmptyRow(int row) {
    SetText(row, Column::Amount, "");
    SetText(row, Column::Count, "");
  }
  Outcome Mark(int row, Column column) {
    marked_[Slot(row, column)] = true;
    Outcome outcome;
    outcome.ok = false;
    outcome.focus = FieldRef{row, column};
    outcome.beep = true;
    return outcome;
  }

  std::array<std::string, 2 * Rows> text_;
  std::array<bool, 2 * Rows> marked_{};
};

// Texts that merge, overflow the count field, stop the normalisation or vanish from it.
constexpr const char* Amounts[] = {"",     "0",   "1",   "1,00",  "1.000", "2,5",
                                   "2,50", "abc", "-1",  "0,001", "0,01",  "9.999.999,99",
                                   " 3 ",  "3",   "1e2", "0,5",   "500",   "10.000.000"};
constexpr const char* Counts[] = {"", "1", "2", " 7", "500", "600", "999", "0", "x", "1000000"};

std::string PickText(FuzzedDataProvider& input, Column column) {
  // About one pick in eight is free text; the tables supply the rest, so equal amounts recur often
  // enough to merge.
  if (input.ConsumeIntegralInRange(0, 7) == 0) return input.ConsumeRandomLengthString(12);
  if (column == Column::Amount) return input.PickValueInArray(Amounts);
  return input.PickValueInArray(Counts);
}

// Without 0,01 €; without 0,02 € and 0,01 €; notes only; none stands for every denomination,
// the greedy breakdown. Each is built once: the sheet gets a copy, the model the same one.
const pavenzo::ExactBreakdown* PickBreakdown(FuzzedDataProvider& input) {
  // The objects are static because the caller keeps the returned pointer across later steps.
  static const pavenzo::ExactBreakdown withoutOne(pavenzo::DenominationSet::All().Without(14));
  static const pavenzo::ExactBreakdown withoutSmall(
      pavenzo::DenominationSet::All().Without(14).Without(13));
  // Seven bits are set, one for each euro note from 500 € to 5 €.
  static const pavenzo::ExactBreakdown notes(pavenzo::DenominationSet::FromBits(0x7F));
  static const pavenzo::ExactBreakdown* const choices[] = {nullptr, &withoutOne, &withoutSmall,
                                                           &notes};
  return input.PickValueInArray(choices);
}

void CheckSame(const PayoutSheet& sheet, const TextSheet& model) {
  for (int row = 0; row < Rows; ++row) {
    for (const Column column : {Column::Amount, Column::Count}) {
      FUZZ_CHECK(sheet.Text({row, column}) == model.Text(row, column));
      FUZZ_CHECK(sheet.IsMarked({row, column}) == model.IsMarked(row, column));
    }
  }
}

// The message is left out, since the model never fills one in.
void CheckSameOutcome(const Outcome& got, const Outcome& want) {
  FUZZ_CHECK(got.ok == want.ok);
  FUZZ_CHECK(got.focus == want.focus);
  FUZZ_CHECK(got.beep == want.beep);
}

}  // namespace

// Edits a full sheet and its model alike, normalises or calculates both, and compares every field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  PayoutSheet sheet;
  // The highest level shows rows 0 to 29, so an edit may go to any of them.
  sheet.SetRowLevel(PayoutSheet::MaxRowLevel);
  TextSheet model;
  // Null matches a new sheet, which pays greedily by default.
  const pavenzo::ExactBreakdown* breakdown = nullptr;
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
      // Two of the six choices edit, so texts build up between the other operations.
      case 0:
      case 1: {
        const int row = input.ConsumeIntegralInRange(0, Rows - 1);
        const Column column = input.ConsumeBool() ? Column::Amount : Column::Count;
        std::string text = PickText(input, column);
        // The model copies the text first, because the next call moves it away.
        model.SetText(row, column, text);
        sheet.SetText({row, column}, std::move(text));
        break;
      }
      case 2:
        CheckSameOutcome(sheet.NormalizeRows(), model.Normalize());
        break;
      case 3: {
        const Outcome want = model.Calculate(breakdown);
        CheckSameOutcome(sheet.Calculate(), want);
        // TotalCents runs only when want.ok holds. A successful calculation still has no result
        // when the total is 0, as with an empty sheet or counts that are all 0.
        FUZZ_CHECK(sheet.HasResult() == (want.ok && model.TotalCents() != 0));
        if (want.ok) FUZZ_CHECK(sheet.GrandTotalCents() == model.TotalCents());
        break;
      }
      case 4:
        breakdown = PickBreakdown(input);
        if (breakdown != nullptr) {
          sheet.PayWith(*breakdown);
        } else {
          sheet.PayWith(pavenzo::DenominationSet::All());
        }
        break;
      case 5:
        sheet.ClearResult();
        break;
    }
    // Checking after every step also shows that PayWith and ClearResult leave texts and marks
    // alone.
    CheckSame(sheet, model);
  }
  return 0;
}
