// The twelve commands, and their buttons and keys, which the command table describes.
#include "ui/Unit1.h"

#include "reports/clipboard_report.h"
#include "reports/value_file.h"
#include "ui/Unit2.h"
#include "ui/widgets/picture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThread>

namespace pavenzo {

void TForm1::CreateButtons() {
  for (const CommandInfo& command : CommandTable) {
    auto& button = buttons_[static_cast<int>(command.id)];
    button = std::make_unique<CommandButton>(this, command);
    connect(button->Face(), &Picture::Pressed, this, [this, &command] { ButtonDown(command); });
    connect(button->Face(), &Picture::Released, this, [this, &command] { ButtonUp(command); });
  }
}

bool TForm1::CommandApplies(ButtonId id) const {
  return ConditionHolds(CommandOf(id).applies);
}

// Any mouse button: the press shows the button down where its command applies.
void TForm1::ButtonDown(const CommandInfo& command) {
  if (CommandApplies(command.id)) ShowPressed(command.id, true);
}

// The button holds the mouse from the press, so the release counts wherever the pointer is.
void TForm1::ButtonUp(const CommandInfo& command) {
  ShowPressed(command.id, false);
  if (!CommandApplies(command.id)) return;
  switch (command.pause.kind) {
    case Pause::LetEventsRun:
      QCoreApplication::processEvents();
      break;
    case Pause::Repaint:
      Button(command.id).Face()->repaint();
      break;
    case Pause::None:
      break;
  }
  if (command.pause.milliseconds > 0) QThread::msleep(command.pause.milliseconds);
  (this->*command.action)();
}

// Keyboard commands show no pressed picture and do not wait.
bool TForm1::RunKeyCommand(int key, bool down) {
  const CommandInfo* command = CommandForKey(key, down);
  if (!command) return false;
  if (CommandApplies(command->id)) (this->*command->action)();
  return true;
}

void TForm1::Calculate() {
  Guarded([this] { CarryOut(sheet_.Calculate()); });
}

void TForm1::AskAndLoadValues() {
  const std::optional<std::string> path = services_.dialogs.AskOpenPath(this);
  if (!path) return;
  LoadValuesFrom(*path);
}

void TForm1::LoadValuesFrom(const std::string& path) {
  if (Guarded([&] { LoadValues(sheet_, path); })) services_.dialogs.Succeeded(path);
}

void TForm1::AskAndSaveValues() {
  const std::optional<std::string> path = services_.dialogs.AskSavePath(this);
  if (!path) return;
  if (Guarded([&] { SaveValues(sheet_, *path); })) services_.dialogs.Succeeded(*path);
}

void TForm1::CopyResultList() {
  if (!CommandApplies(ButtonId::zwo)) return;
  Guarded([this] { CopyListToClipboard(sheet_, services_.clipboard); });
}

void TForm1::PrintViaWord() {
  if (!CommandApplies(ButtonId::dro)) return;
  Guarded([this] { word_.PrintViaWord(sheet_); });
}

void TForm1::NewSheet() {
  if (!CommandApplies(ButtonId::neuo)) return;
  Guarded([this] { CarryOut(backup_.NewSheet(sheet_)); });
}

void TForm1::RestoreSheet() {
  Guarded([this] { backup_.RestoreSheet(sheet_); });
}

void TForm1::ToggleHelp() {
  if (!Form2) return;
  if (Form2->isVisible()) {
    Form2->close();
    return;
  }
  Form2->move(x() + 50, y() + 85);
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

void TForm1::MinimizeApplication() {
  showMinimized();
}

void TForm1::CloseMainWindow() {
  close();
}

// The window grows or shrinks about its centre; the pointer moves with it, so that it stays on
// the button that was clicked.
template <typename Change>
void TForm1::ChangeRowsKeepingPointer(Change&& change) {
  const QPoint pointer = QCursor::pos();
  const int oldTop = y();
  if (!change()) return;
  repaint();
  QCursor::setPos(pointer.x(), pointer.y() + (y() - oldTop));
}

void TForm1::ExpandRows() {
  ChangeRowsKeepingPointer([this] { return sheet_.ExpandRows(); });
}

void TForm1::ShrinkRows() {
  ChangeRowsKeepingPointer([this] { return sheet_.ShrinkRows(); });
}

}  // namespace pavenzo
