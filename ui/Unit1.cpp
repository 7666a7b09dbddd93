// The main window's start-up order and the glue between the sheet, the fields and the commands;
// building and painting it is in Unit1_layout.cpp, the commands in Unit1_commands.cpp.
#include "ui/Unit1.h"

#include "resources/artwork.h"
#include "ui/Unit2.h"
#include "ui/accessibility.h"
#include "ui/field_menus.h"
#include "ui/inactive_snapshot.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/redit.h"
#include "ui/widgets/wide_caret.h"
#include "ui/widgets/window_mover.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace pavenzo {
namespace {

void SetBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(artwork::ProgramCursor(104));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace

TForm1::TForm1(Form1Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      services_(services),
      word_({services.automation, services.clipboard, services.beeper, SetBusyCursor}),
      caretStyle_(new WideCaretStyle),
      mover_(new WindowMover(this)),
      keys_([this](int key, bool down) { return RunKeyCommand(key, down); },
            [this] { ShowCaretOfFocusedField(); }) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  ApplyLook();
  CreateResultList();
  CreateFields();
  CreateButtons();
  PlaceButtons();
  PlaceResultList();
  CreateHeaderLabels();
  CreateSumAndMakerLabels();
  CreateLogo();
  CreateFieldMenusAndInput();
  FitWidth();
  FitHeight();
  CenterHorizontally();
  CreateSnapshot();
  sheet_.SetObserver(this);
  backup_.SetObserver(this);
  ShowButtonLooks();
  ExposeToScreenReaders();
  AmountEdit[0]->setFocus();
  // Last child, so that it outlives the fields that use it.
  caretStyle_->setParent(this);
}

void TForm1::ExposeToScreenReaders() {
  std::array<Picture*, ButtonCount> faces{};
  for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = buttons_[i]->Face();
  NameForScreenReaders({*this, faces, *lv, *Label2});
}

// The snapshot and the backup go with their members; the Word report asks its Word to quit.
TForm1::~TForm1() {
  sheet_.SetObserver(nullptr);
  backup_.SetObserver(nullptr);
}

void TForm1::CreateFieldMenusAndInput() {
  menus_ = new FieldMenus(this, sheet_, services_.clipboard, services_.errors);
  input_ = new FieldInput(
      this, {sheet_, AmountEdit, CountEdit, lv, services_.clipboard, services_.errors, *menus_,
             keys_, [this] { ShowCaretOfFocusedField(); }});
  for (int row = 0; row < AmountEdit.RowsMade(); ++row) {
    input_->Watch(AmountEdit.Made(row));
    input_->Watch(CountEdit.Made(row));
  }
  input_->Watch(lv);
  // Keys held while a menu opens or another program comes up are released where the window does
  // not see it.
  for (QMenu* menu : {menus_->pop, menus_->pop2}) {
    connect(menu, &QMenu::aboutToShow, this, [this] { keys_.ForgetPresses(); });
  }
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) keys_.ForgetPresses();
          });
}

bool TForm1::AppActive() const {
  return !snapshot_ || snapshot_->AppActive();
}

TREdit* TForm1::Edit(FieldRef field) {
  return field.column == Column::Amount ? AmountEdit[field.row] : CountEdit[field.row];
}

void TForm1::StartWindowDrag() {
  mover_->Start();
}

void TForm1::Image1MouseDown(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StartWindowDrag();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (Form2) Form2->close();
  event->accept();
}

// --- the view of the sheet

void TForm1::FieldChanged(FieldRef field) {
  TREdit* edit = Edit(field);
  const QString text = QString::fromStdString(sheet_.Text(field));
  if (edit->text() != text) {
    // The sheet holds the text already; it must not come back as an edit of the field.
    const QSignalBlocker noEcho(edit);
    edit->setText(text);
    edit->Caret().Show();
  }
  edit->SetBackground(sheet_.IsMarked(field) ? ErrorColor : EditColor);
  ShowButtonLooks();
}

void TForm1::ResultChanged() {
  ShowResult();
  ShowButtonLooks();
}

void TForm1::BackupChanged() {
  ShowButtonLooks();
}

void TForm1::RowLevelChanged() {
  ShowRowVisibility();
  FitHeight();
  ShowButtonLooks();
  update();
}

// The one place where the result list and the sum are renewed.
void TForm1::ShowResult() {
  lv->setUpdatesEnabled(false);
  lv->clear();
  for (const ResultLine& line : sheet_.ResultLines()) {
    auto* item = new QTreeWidgetItem(
        lv, {QString(), QString::fromStdString(line.pieces), QString::fromStdString(line.value),
             QString::fromStdString(line.unit)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignCenter);
  }
  lv->setUpdatesEnabled(true);
  Label2->setText(QString::fromStdString(sheet_.SumText()));
}

void TForm1::ShowRowVisibility() {
  for (int row = 0; row < PayoutSheet::RowCount; ++row) {
    const bool visible = sheet_.IsRowVisible(row);
    // A hidden row that was never made stays unmade.
    if (!visible && row >= AmountEdit.RowsMade()) break;
    AmountEdit[row]->setVisible(visible);
    CountEdit[row]->setVisible(visible);
  }
}

void TForm1::ShowButtonLooks() {
  for (const auto& button : buttons_) {
    if (button->HasLooks()) button->SetLook(CommandApplies(button->Info().id));
  }
}

void TForm1::CarryOut(const Outcome& outcome) {
  if (outcome.focus) Edit(*outcome.focus)->FocusWithCaretAtEnd();
  if (outcome.beep) services_.beeper.Beep();
  if (!outcome.message.empty()) services_.errors.ShowError(outcome.message);
}

void TForm1::ShowCaretOfFocusedField() {
  auto* edit = qobject_cast<TREdit*>(focusWidget());
  if (edit && AppActive()) ShowWideCaret(edit, caretStyle_);
}

void TForm1::EditChange(TREdit* edit, const QString& text) {
  sheet_.SetText(edit->Field(), text.toStdString());
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!keys_.FormKeyDown(event)) QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  keys_.FormKeyUp(event);
}

}  // namespace pavenzo
