#pragma once

#include "core/sheet.h"

#include <array>
#include <functional>
#include <utility>

namespace pavenzo {

class TREdit;

// One column of the sheet's thirty fields. The rows past the first ten are hidden until the
// sheet grows, so they are made when something first asks for them rather than at every start.
// Asking for a row makes it, and every row before it, exactly as the window would have made them
// at the start; to the caller the column simply has thirty fields.
class FieldColumn {
 public:
  // Makes the rows up to the given one, in both columns.
  using Maker = std::function<void(int lastRow)>;

  void SetMaker(Maker maker) { maker_ = std::move(maker); }
  // Rows are made in order, so the ones made are the first RowsMade().
  void Put(int row, TREdit* field) {
    fields_[row] = field;
    made_ = row + 1;
  }
  int RowsMade() const { return made_; }

  // Makes the row first where it is not made yet, so it is not const.
  TREdit* operator[](int row) {
    if (!fields_[row] && maker_) maker_(row);
    return fields_[row];
  }
  // The field if it has been made, without making it.
  TREdit* Made(int row) const { return fields_[row]; }

 private:
  std::array<TREdit*, PayoutSheet::RowCount> fields_{};
  int made_ = 0;
  Maker maker_;
};

}  // namespace pavenzo
