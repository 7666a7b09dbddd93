#pragma once

#include "ui/denomination_choice.h"

#include <QObject>

class QLabel;
class QSettings;

namespace pavenzo {

class ElidedLabel;
class TForm1;

// The denominations and rules the window pays with: read from the settings at the start, handed
// to the sheet, said in a hint on the maker label's line ("ohne 500 €") while anything differs
// from paying as always, and kept in the settings when they change. It is attached to a window
// from outside; a window without it pays as it always did.
class SheetDenominations : public QObject {
  Q_OBJECT
 public:
  // Belongs to the window and goes with it.
  SheetDenominations(TForm1& form, QSettings& settings);

  const DenominationChoice& Choice() const { return choice_; }
  // Keeps, hands on and shows a new choice; the choice in use again changes nothing.
  void Change(const DenominationChoice& choice);

  QLabel* Hint() const;

 private:
  void CreateHint();
  void Apply();

  TForm1& form_;
  QSettings& settings_;
  DenominationChoice choice_;
  ElidedLabel* hint_ = nullptr;
};

}  // namespace pavenzo
