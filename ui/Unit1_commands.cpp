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

namespace {

// Before a dialog opens, the released button is shown up again.
constexpr Pause BeforeDialog{Pause::LetEventsRun, 70};

}  // namespace

// One row a command, in the strip's order; a field left out is none, false, always or no pause.
// clang-format off
const std::array<CommandInfo, ButtonCount> CommandTable = {{
    {.id = ButtonId::lado, .name = "lado", .pressedName = "ladu", .hint = "Werte laden (L)", .key = Qt::Key_L, .pause = BeforeDialog, .action = &TForm1::LoadValues},
    {.id = ButtonId::spo, .name = "spo", .pressedName = "spu", .hint = "Werte speichern (S)", .key = Qt::Key_S, .pause = BeforeDialog, .action = &TForm1::SaveValues},
    {.id = ButtonId::zwo, .name = "zwo", .pressedName = "zwu", .hint = "Liste in Zwischenablage (Z)", .enabledLook = "zwn", .disabledLook = "zwg", .key = Qt::Key_Z, .applies = Condition::HasResult, .action = &TForm1::CopyListToClipboard},
    {.id = ButtonId::dro, .name = "dro", .pressedName = "dru", .hint = "über WORD drucken (D)", .enabledLook = "drob", .disabledLook = "drog", .key = Qt::Key_D, .applies = Condition::HasResult, .action = &TForm1::PrintViaWord},
    {.id = ButtonId::recho, .name = "recho", .pressedName = "rechu", .hint = "Rechnen (Enter)", .key = Qt::Key_Return, .onKeyDown = true, .action = &TForm1::Calculate},
    {.id = ButtonId::wo, .name = "wo", .pressedName = "wu", .hint = "Werte von letztem \"Neu\" wiederherstellen (W)", .enabledLook = "wg", .key = Qt::Key_W, .applies = Condition::BackupValid, .action = &TForm1::RestoreSheet},
    {.id = ButtonId::neuo, .name = "neuo", .pressedName = "neuu", .hint = "Neu (N)", .enabledLook = "neun", .disabledLook = "neug", .key = Qt::Key_N, .applies = Condition::HasInput, .action = &TForm1::NewSheet},
    {.id = ButtonId::fo, .name = "fo", .pressedName = "fu", .hint = "Hinweis (F1)", .key = Qt::Key_F1, .action = &TForm1::ToggleHelp},
    {.id = ButtonId::l, .name = "l", .pressedName = "lu", .hint = "Vermindern (Bild hoch)", .enabledLook = "loo", .disabledLook = "log", .key = Qt::Key_PageUp, .applies = Condition::CanShrink, .action = &TForm1::ShrinkRows},
    {.id = ButtonId::r, .name = "r", .pressedName = "ru", .hint = "Erweitern (Bild runter)", .enabledLook = "roo", .disabledLook = "rog", .key = Qt::Key_PageDown, .applies = Condition::CanGrow, .action = &TForm1::ExpandRows},
    {.id = ButtonId::mio, .name = "mio", .pressedName = "miu", .hint = "Minimieren (Leertaste)", .key = Qt::Key_Space, .pause = {Pause::Repaint, 75}, .action = &TForm1::MinimizeApplication},
    {.id = ButtonId::zuo, .name = "zuo", .pressedName = "zuu", .hint = "Beenden (ESC)", .key = Qt::Key_Escape, .onKeyDown = true, .pause = {Pause::Repaint, 111}, .action = &TForm1::CloseMainWindow},
}};
// clang-format on

const CommandInfo* CommandForKey(int key, bool down) {
  // The keypad's Enter is Enter too.
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  for (const CommandInfo& command : CommandTable) {
    if (command.key == key && command.onKeyDown == down) return &command;
  }
  return nullptr;
}

void TForm1::CreateButtons() {
  for (const CommandInfo& command : CommandTable) {
    auto& button = buttons_[static_cast<int>(command.id)];
    button = std::make_unique<CommandButton>(this, command);
    connect(button->Face(), &Picture::Pressed, this, [this, &command] { ButtonDown(command); });
    connect(button->Face(), &Picture::Released, this, [this, &command] { ButtonUp(command); });
  }
}

bool TForm1::Applies(ButtonId id) const {
  return ::pavenzo::Applies(CommandOf(id).applies, sheet_, backup_);
}

// Any mouse button: the press shows the button down where its command applies.
void TForm1::ButtonDown(const CommandInfo& command) {
  if (Applies(command.id)) ShowPressed(command.id, true);
}

// The button holds the mouse from the press, so the release counts wherever the pointer is.
void TForm1::ButtonUp(const CommandInfo& command) {
  ShowPressed(command.id, false);
  if (!Applies(command.id)) return;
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
  if (Applies(command->id)) (this->*command->action)();
  return true;
}

void TForm1::Calculate() {
  Guarded([this] { CarryOut(sheet_.Calculate()); });
}

void TForm1::LoadValues() {
  const std::optional<std::string> path = services_.dialogs.AskOpenPath(this);
  if (!path) return;
  LoadValuesFrom(*path);
}

void TForm1::LoadValuesFrom(const std::string& path) {
  if (Guarded([&] { ::pavenzo::LoadValues(sheet_, path); })) services_.dialogs.Succeeded(path);
}

void TForm1::SaveValues() {
  const std::optional<std::string> path = services_.dialogs.AskSavePath(this);
  if (!path) return;
  if (Guarded([&] { ::pavenzo::SaveValues(sheet_, *path); })) services_.dialogs.Succeeded(*path);
}

void TForm1::CopyListToClipboard() {
  if (!Applies(ButtonId::zwo)) return;
  Guarded([this] { ::pavenzo::CopyListToClipboard(sheet_, services_.clipboard); });
}

void TForm1::PrintViaWord() {
  if (!Applies(ButtonId::dro)) return;
  Guarded([this] { word_.PrintViaWord(sheet_); });
}

void TForm1::NewSheet() {
  if (!Applies(ButtonId::neuo)) return;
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
