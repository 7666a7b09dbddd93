#pragma once

#include "print/record.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QSettings;
class QWidget;

namespace pavenzo {

// "Auszahlungsliste": the head of the payout record before a persons list is printed, four
// fields of which any may stay empty to be written in by hand. OK is offered while the date is
// empty or a day of the calendar (TT.MM.JJJJ).
class RecordHeaderDialog : public QDialog {
  Q_OBJECT
 public:
  RecordHeaderDialog(const print::RecordHeader& header, QWidget* parent = nullptr);

  print::RecordHeader Header() const;

  QLineEdit* Payer() const { return payer_; }
  QLineEdit* Period() const { return period_; }
  QLineEdit* Date() const { return date_; }
  QLineEdit* Cashier() const { return cashier_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 private:
  void CreateFields(const print::RecordHeader& header);
  void CreateButtons();
  void ShowOkState();

  QLineEdit* payer_ = nullptr;
  QLineEdit* period_ = nullptr;
  QLineEdit* date_ = nullptr;
  QLineEdit* cashier_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

// Asks for the head; tests replace it, as they replace every modal dialog.
class RecordHeaderAsker {
 public:
  virtual ~RecordHeaderAsker() = default;
  // The head as the user filled it in, or nothing when the user cancels.
  virtual std::optional<print::RecordHeader> Ask(QWidget* parent,
                                                 const print::RecordHeader& current) = 0;
};

class QtRecordHeaderAsker : public RecordHeaderAsker {
 public:
  std::optional<print::RecordHeader> Ask(QWidget* parent,
                                         const print::RecordHeader& current) override;
};

// Payer, period and cashier are kept between runs in the program's settings; the date is
// today's on every start, so that an old payout day is never printed unnoticed.
print::RecordHeader LoadRecordHeader(QSettings& settings);
void SaveRecordHeader(QSettings& settings, const print::RecordHeader& header);

}  // namespace pavenzo
