#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/sheet.h"

namespace pavenzo {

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

using RowTexts = std::vector<std::pair<std::string, std::string>>;

// Fills rows 0, 1, ... with the given amount and count texts.
inline void Fill(PayoutSheet& sheet, const RowTexts& rows) {
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    sheet.SetText(AmountField(row), rows[row].first);
    sheet.SetText(CountField(row), rows[row].second);
  }
}

// The first `count` rows as amount and count texts.
inline RowTexts Rows(const PayoutSheet& sheet, int count = PayoutSheet::RowCount) {
  RowTexts rows;
  for (int row = 0; row < count; ++row) rows.emplace_back(sheet.Amount(row), sheet.Count(row));
  return rows;
}

inline bool AllEmptyFrom(const PayoutSheet& sheet, int first) {
  for (int row = first; row < PayoutSheet::RowCount; ++row) {
    if (!sheet.Amount(row).empty() || !sheet.Count(row).empty()) return false;
  }
  return true;
}

}  // namespace pavenzo
