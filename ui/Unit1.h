#pragma once

#include "core/sheet.h"
#include "core/sheet_backup.h"
#include "reports/word_report.h"
#include "ui/command_buttons.h"
#include "ui/command_table.h"
#include "ui/field_input.h"
#include "ui/form_services.h"
#include "ui/key_commands.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <utility>

class QLabel;
class QMouseEvent;
class QTreeWidget;

namespace pavenzo {

class FieldMenus;
class InactiveSnapshot;
class Picture;
class TForm2;
class TREdit;
class WindowMover;
class WideCaretStyle;

// The main window: a view of the payout sheet with the button strip, the result list and the
// sum. It builds the window, shows what the sheet tells it, and runs the twelve commands; the
// fields' keys and mouse, their menus and the inactive snapshot live in classes of their own.
class TForm1 : public QWidget, public Commands, private SheetObserver, private BackupObserver {
  Q_OBJECT
 public:
  explicit TForm1(Form1Services services, QWidget* parent = nullptr);
  ~TForm1() override;

  void SetHelpWindow(TForm2* form2) { Form2 = form2; }

  // The commands, each reachable by a button and a key (see the command table).
  void AskAndLoadValues() override;
  void AskAndSaveValues() override;
  // What the load command does once a file is chosen; also for a file named on the command line.
  void LoadValuesFrom(const std::string& path);
  void CopyResultList() override;
  void PrintViaWord() override;
  void Calculate() override;
  void RestoreSheet() override;
  void NewSheet() override;
  void ToggleHelp() override;
  void ShrinkRows() override;
  void ExpandRows() override;
  void MinimizeApplication() override;
  void CloseMainWindow() override;

  void FitHeight();
  void CenterVertically();
  // A further window of the program starts `place` steps right and down of the centre, as
  // desktops cascade a new window, and keeps that offset when it is centred again.
  void Cascade(int place);
  void StartWindowDrag();
  bool AppActive() const;

  // The rounded outline last applied to the window.
  const QRegion& WindowRegion() const { return windowRegion_; }

  PayoutSheet& Sheet() { return sheet_; }
  // When a command applies, as the command table names it; for the window's menus too.
  bool ConditionHolds(Condition condition) const { return Holds(condition, sheet_, backup_); }
  const SheetBackup& Backup() const { return backup_; }
  CommandButton& Button(ButtonId id) { return *buttons_[static_cast<int>(id)]; }
  TREdit* Edit(FieldRef field);
  FieldMenus& Menus() { return *menus_; }

  static inline const QColor BackColor{232, 227, 206};
  static inline const QColor EditColor{245, 255, 245};
  static inline const QColor ErrorColor{255, 229, 229};

  // The window's controls, under the names the program has always used.
  FieldColumn AmountEdit{};
  FieldColumn CountEdit{};
  std::array<QLabel*, 6> HeaderLabel{};
  QTreeWidget* lv = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  Picture* Image1 = nullptr;
  Picture* Snapshot = nullptr;
  TForm2* Form2 = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window, in this order.
  void ApplyLook();
  void CreateResultList();
  void CreateFields();
  void MakeRowsUpTo(int lastRow);
  void MakeRow(int row);
  void CreateButtons();
  void PlaceButtons();
  void PlaceResultList();
  void CreateHeaderLabels();
  void CreateSumAndMakerLabels();
  void CreateLogo();
  void CreateFieldMenusAndInput();
  void FitWidth();
  void CenterHorizontally();
  void CreateSnapshot();
  void ExposeToScreenReaders();

  // The sheet and the backup tell the view what changed; each change renews what it touches and
  // then the looks of the buttons, which follow the whole state.
  void FieldChanged(FieldRef field) override;
  void ResultChanged() override;
  void RowLevelChanged() override;
  void BackupChanged() override;
  void ShowResult();
  void ShowRowVisibility();
  void ShowButtonLooks();
  void EditChange(TREdit* edit, const QString& text);
  void CarryOut(const Outcome& outcome);
  void ShowCaretOfFocusedField();
  // Runs a command inside the error guard; returns whether it ran through.
  template <typename Command>
  bool Guarded(Command&& command);

  // The buttons' presses and releases and the command keys, read from the command table.
  bool CommandApplies(ButtonId id) const;
  void ButtonDown(const CommandInfo& command);
  void ButtonUp(const CommandInfo& command);
  bool RunKeyCommand(int key, bool down);
  void ShowPressed(ButtonId id, bool shown) { Button(id).ShowPressed(shown); }
  // Grows or shrinks the sheet by ten rows and keeps the pointer on the same spot.
  template <typename Change>
  void ChangeRowsKeepingPointer(Change&& change);

  void Image1MouseDown(QMouseEvent* event);

  Form1Services services_;
  PayoutSheet sheet_;
  SheetBackup backup_;
  WordReport word_;
  WideCaretStyle* caretStyle_;
  WindowMover* mover_;
  KeyCommands keys_;
  FieldMenus* menus_ = nullptr;
  FieldInput* input_ = nullptr;
  InactiveSnapshot* snapshot_ = nullptr;
  int cascade_ = 0;
  QPalette fieldPalette_;
  std::array<std::unique_ptr<CommandButton>, ButtonCount> buttons_;
  QRect workArea_;
  QRegion windowRegion_;
  QRegion outline_;
};

template <typename Command>
bool TForm1::Guarded(Command&& command) {
  return RunGuarded(services_.errors, std::forward<Command>(command));
}

}  // namespace pavenzo
