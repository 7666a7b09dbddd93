/*
 * Lets the user fill in the payout record's head and carries it between the dialog and the
 * settings. The date field decides whether OK is enabled, at the start and after each change of
 * its text. Ask gives the trimmed texts back on OK and nothing otherwise. Loading and saving share
 * three settings keys; the date is not among them and starts as today's.
 */
#include "ui/printing/record_header_dialog.h"

#include "core/german_date.h"
#include "platform/local_date.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace pavenzo {
namespace {

// Long enough for any company's name; the record cuts a longer one short on its line.
constexpr int MostCharacters = 200;

// The parent owns the field. setMaxLength also cuts the text already set, so a longer value from
// the header is shortened to 200 characters.
QLineEdit* Field(QWidget* parent, const std::string& text, const QString& name) {
  auto* field = new QLineEdit(QString::fromStdString(text), parent);
  field->setObjectName(name);
  field->setMaxLength(MostCharacters);
  field->setMinimumWidth(280);
  return field;
}

}  // namespace

RecordHeaderDialog::RecordHeaderDialog(const print::RecordHeader& header, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Auszahlungsliste"));
  // The order matters: CreateButtons adds to the layout that CreateFields installs, and
  // ShowOkState needs both the date field and the buttons.
  CreateFields(header);
  CreateButtons();
  ShowOkState();
}

void RecordHeaderDialog::CreateFields(const print::RecordHeader& header) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  payer_ = Field(this, header.payer, QStringLiteral("payer"));
  period_ = Field(this, header.period, QStringLiteral("period"));
  period_->setPlaceholderText(QStringLiteral("etwa Dezember 2026"));
  date_ = Field(this, header.date, QStringLiteral("date"));
  date_->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
  cashier_ = Field(this, header.cashier, QStringLiteral("cashier"));
  form->addRow(QStringLiteral("Auszahlende &Stelle:"), payer_);
  form->addRow(QStringLiteral("Abrechnungs&zeitraum:"), period_);
  form->addRow(QStringLiteral("Auszahlungs&tag:"), date_);
  form->addRow(QStringLiteral("&Kassierer/in:"), cashier_);
  // Connected after the field has its first text, so ShowOkState cannot run while buttons_ is
  // still null.
  connect(date_, &QLineEdit::textChanged, this, &RecordHeaderDialog::ShowOkState);
}

void RecordHeaderDialog::CreateButtons() {
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout()->addWidget(buttons_);
}

void RecordHeaderDialog::ShowOkState() {
  // Trimmed as in Header, so the text checked is the text handed out; a date of blanks counts as
  // empty.
  const std::string date = date_->text().trimmed().toStdString();
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(date.empty() || IsGermanDate(date));
}

print::RecordHeader RecordHeaderDialog::Header() const {
  const auto text = [](const QLineEdit* field) { return field->text().trimmed().toStdString(); };
  // The values go in by position, so the order here and in LoadRecordHeader must follow the
  // members of RecordHeader.
  return {text(payer_), text(period_), text(date_), text(cashier_)};
}

std::optional<print::RecordHeader> QtRecordHeaderAsker::Ask(QWidget* parent,
                                                            const print::RecordHeader& current) {
  RecordHeaderDialog dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Header();
}

print::RecordHeader LoadRecordHeader(QSettings& settings) {
  const auto text = [&settings](const char* key) {
    // A key that was never saved gives an empty string. A longer value, as from an edited settings
    // file, is cut to what the fields accept.
    return settings.value(QLatin1String(key)).toString().left(MostCharacters).toStdString();
  };
  return {text("Auszahlungsliste/Stelle"), text("Auszahlungsliste/Zeitraum"), TodayGermanDate(),
          text("Auszahlungsliste/Kassierer")};
}

void SaveRecordHeader(QSettings& settings, const print::RecordHeader& header) {
  settings.setValue(QStringLiteral("Auszahlungsliste/Stelle"),
                    QString::fromStdString(header.payer));
  settings.setValue(QStringLiteral("Auszahlungsliste/Zeitraum"),
                    QString::fromStdString(header.period));
  settings.setValue(QStringLiteral("Auszahlungsliste/Kassierer"),
                    QString::fromStdString(header.cashier));
  // Written out at once instead of when Qt next gets to it, so the head is not lost if the program
  // ends abruptly.
  settings.sync();
}

}  // namespace pavenzo
