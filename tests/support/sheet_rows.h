#pragma once

#include "core/sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace pavenzo::testing {

// Amount and count texts, row by row from row 0.
using Rows = std::vector<std::pair<std::string, std::string>>;

// Puts amount and count texts into the rows from row 0 on.
inline void FillRows(PayoutSheet& sheet, const Rows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    sheet.SetText(AmountField(static_cast<int>(i)), rows[i].first);
    sheet.SetText(CountField(static_cast<int>(i)), rows[i].second);
  }
}

// The first `count` rows, all 30 unless told, as amount and count texts.
inline Rows AllRows(const PayoutSheet& sheet, int count = PayoutSheet::RowCount) {
  Rows rows;
  for (int row = 0; row < count; ++row) rows.emplace_back(sheet.Amount(row), sheet.Count(row));
  return rows;
}

inline bool AllEmptyFrom(const PayoutSheet& sheet, int first) {
  for (int row = first; row < PayoutSheet::RowCount; ++row) {
    if (!sheet.Amount(row).empty() || !sheet.Count(row).empty()) return false;
  }
  return true;
}

// The sheet of the help text and the worked example of the breakdown: 70.715,23 in total.
inline const Rows& ExampleRows() {
  static const Rows rows = {
      {"5027,50", "1"}, {"2988,91", "3"}, {"2103,75", "7"}, {"1999,75", "21"}};
  return rows;
}

// Records what the sheet tells its window.
class RecordingObserver : public SheetObserver {
 public:
  void FieldChanged(FieldRef field) override { fields.push_back(field); }
  void ResultChanged() override { ++results; }
  void RowLevelChanged() override { ++rowLevels; }

  void Reset() { *this = RecordingObserver(); }

  std::vector<FieldRef> fields;
  int results = 0;
  int rowLevels = 0;
};

}  // namespace pavenzo::testing
