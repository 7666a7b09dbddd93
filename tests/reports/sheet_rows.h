#pragma once

#include "core/sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace pavenzo::testing {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Puts amount and count texts into the rows from row 0 on.
inline void FillRows(PayoutSheet& sheet, const Rows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    sheet.SetText(AmountField(static_cast<int>(i)), rows[i].first);
    sheet.SetText(CountField(static_cast<int>(i)), rows[i].second);
  }
}

// All 30 rows as amount and count texts.
inline Rows AllRows(const PayoutSheet& sheet) {
  Rows rows;
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    rows.emplace_back(sheet.Amount(row), sheet.Count(row));
  }
  return rows;
}

// The sheet from the worked example of the breakdown: 70.715,23 in total.
inline const Rows& ExampleRows() {
  static const Rows rows = {
      {"5027,50", "1"}, {"2988,91", "3"}, {"2103,75", "7"}, {"1999,75", "21"}};
  return rows;
}

}  // namespace pavenzo::testing
