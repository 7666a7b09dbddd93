#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "core/sheet.h"
#include "core/sheet_backup.h"
#include "reports/word_report.h"
#include "ui/command_buttons.h"
#include "ui/form_services.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QTreeWidget;

namespace pavenzo {

class Picture;
class TForm2;
class TREdit;
class WindowMover;
class WideCaretStyle;

// The main window: a view of the payout sheet with the button strip, the result list and the
// sum. Handlers pass input on to the sheet and the reports and show what comes back.
class TForm1 : public QWidget, private SheetObserver, private BackupObserver {
  Q_OBJECT
 public:
  explicit TForm1(Form1Services services, QWidget* parent = nullptr);
  ~TForm1() override;

  void SetHelpWindow(TForm2* form2) { Form2 = form2; }

  // The commands, each reachable by a button and a key.
  void Calculate();
  void LoadValues();
  void SaveValues();
  // What the load command does once a file is chosen; also for a file named on the command line.
  void LoadValuesFrom(const std::string& path);
  void CopyListToClipboard();
  void PrintViaWord();
  void NewSheet();
  void RestoreSheet();
  void ToggleHelp();
  void ExpandRows();
  void ShrinkRows();
  void MinimizeApplication();
  void CloseMainWindow();

  void FitHeight();
  void CenterVertically();
  void StartWindowDrag();

  void AppActivate();
  void AppDeactivate();
  bool AppActive() const { return appActive_; }

  // The rounded outline last applied to the window.
  const QRegion& WindowRegion() const { return windowRegion_; }

  PayoutSheet& Sheet() { return sheet_; }
  const SheetBackup& Backup() const { return backup_; }
  CommandButton& Button(ButtonId id) { return *buttons_[static_cast<int>(id)]; }
  TREdit* Edit(FieldRef field) const;

  static inline const QColor BackColor{232, 227, 206};
  static inline const QColor EditColor{245, 255, 245};
  static inline const QColor ErrorColor{255, 229, 229};

  // The window's controls, under the names the program has always used.
  std::array<TREdit*, PayoutSheet::RowCount> AmountEdit{};
  std::array<TREdit*, PayoutSheet::RowCount> CountEdit{};
  std::array<QLabel*, 6> HeaderLabel{};
  QTreeWidget* lv = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  Picture* Image1 = nullptr;
  Picture* Snapshot = nullptr;
  QMenu* pop = nullptr;
  QAction* kop = nullptr;
  QAction* einf = nullptr;
  QAction* lschen1 = nullptr;
  QMenu* pop2 = nullptr;
  QAction* kop2 = nullptr;
  QAction* einf2 = nullptr;
  QAction* Lschen2 = nullptr;
  TForm2* Form2 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window, in this order.
  void ConnectApplicationState();
  void CreateFields();
  void CreateButtons();
  void PlaceButtons();
  void CreateResultList();
  void CreateHeaderLabels();
  void CreateSumAndMakerLabels();
  void CreateLogo();
  void CreateMenus();
  void CreateSnapshot();
  void CenterHorizontally();

  // The sheet tells the view what changed.
  void FieldChanged(FieldRef field) override;
  void ResultChanged() override;
  void RowLevelChanged() override;
  void BackupChanged() override;
  void ShowResult();
  void ShowRowVisibility();
  void ShowButtonLooks();
  void CarryOut(const Outcome& outcome);
  void FocusWithCaretAtEnd(TREdit* edit);
  void FocusWithCaretAtStart(TREdit* edit);
  // Runs a command inside the error guard; returns whether it ran through.
  template <typename Command>
  bool Guarded(Command&& command);

  // Keys: Enter and Escape on the way down, the command keys on the way up.
  bool FormKeyDown(QKeyEvent* event);
  void FormKeyUp(QKeyEvent* event);
  void ShowCaretOfFocusedField();

  // Entry fields.
  void EditChange(TREdit* edit, const QString& text);
  bool FieldKeyPress(TREdit* edit, QKeyEvent* event);
  bool RefusesTyping(const TREdit* edit, const QString& text) const;
  bool AmountKeyDown(TREdit* edit, QKeyEvent* event);
  bool CountKeyDown(TREdit* edit, QKeyEvent* event);
  int TargetRowUp(int row) const;
  int TargetRowDown(int row) const;
  void PasteLimited(TREdit* edit);
  void CopySelection(TREdit* edit);
  bool EditMouseDown(TREdit* edit, QMouseEvent* event);
  void EditMouseUp();
  void lvEnter();
  TREdit* FocusedField() const;

  // Context menus.
  void popPopup();
  void pop2Popup();
  void kopClick();
  void einfClick();
  void einf2Click();
  void lschen1Click();

  // The buttons' presses and releases and the command keys.
  bool Applies(ButtonId id) const;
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
  std::array<std::unique_ptr<CommandButton>, ButtonCount> buttons_;
  QRect workArea_;
  QRegion windowRegion_;
  QRegion outline_;
  bool appActive_ = true;
  // The keys whose press the window saw, so that only their releases run commands.
  std::set<int> keysPressedHere_;
};

template <typename Command>
bool TForm1::Guarded(Command&& command) {
  return RunGuarded(services_.errors, std::forward<Command>(command));
}

}  // namespace pavenzo
