#include "ui/command_table.h"

#include "core/sheet.h"
#include "core/sheet_backup.h"
#include "ui/Unit1.h"

namespace pavenzo {

namespace {

constexpr Pause NoPause{};
constexpr Pause BeforeDialog{Pause::LetEventsRun, 70};

}  // namespace

// clang-format off
const std::array<CommandInfo, ButtonCount> CommandTable = {{
    {ButtonId::lado, "lado", "ladu", "Werte laden (L)", nullptr, nullptr,
     Qt::Key_L, false, Condition::Always, BeforeDialog, &TForm1::LoadValues},
    {ButtonId::spo, "spo", "spu", "Werte speichern (S)", nullptr, nullptr,
     Qt::Key_S, false, Condition::Always, BeforeDialog, &TForm1::SaveValues},
    {ButtonId::zwo, "zwo", "zwu", "Liste in Zwischenablage (Z)", "zwn", "zwg",
     Qt::Key_Z, false, Condition::HasResult, NoPause, &TForm1::CopyListToClipboard},
    {ButtonId::dro, "dro", "dru", "über WORD drucken (D)", "drob", "drog",
     Qt::Key_D, false, Condition::HasResult, NoPause, &TForm1::PrintViaWord},
    {ButtonId::recho, "recho", "rechu", "Rechnen (Enter)", nullptr, nullptr,
     Qt::Key_Return, true, Condition::Always, NoPause, &TForm1::Calculate},
    {ButtonId::wo, "wo", "wu", "Werte von letztem \"Neu\" wiederherstellen (W)", "wg", nullptr,
     Qt::Key_W, false, Condition::BackupValid, NoPause, &TForm1::RestoreSheet},
    {ButtonId::neuo, "neuo", "neuu", "Neu (N)", "neun", "neug",
     Qt::Key_N, false, Condition::HasInput, NoPause, &TForm1::NewSheet},
    {ButtonId::fo, "fo", "fu", "Hinweis (F1)", nullptr, nullptr,
     Qt::Key_F1, false, Condition::Always, NoPause, &TForm1::ToggleHelp},
    {ButtonId::l, "l", "lu", "Vermindern (Bild hoch)", "loo", "log",
     Qt::Key_PageUp, false, Condition::CanShrink, NoPause, &TForm1::ShrinkRows},
    {ButtonId::r, "r", "ru", "Erweitern (Bild runter)", "roo", "rog",
     Qt::Key_PageDown, false, Condition::CanGrow, NoPause, &TForm1::ExpandRows},
    {ButtonId::mio, "mio", "miu", "Minimieren (Leertaste)", nullptr, nullptr,
     Qt::Key_Space, false, Condition::Always, {Pause::Repaint, 75}, &TForm1::MinimizeApplication},
    {ButtonId::zuo, "zuo", "zuu", "Beenden (ESC)", nullptr, nullptr,
     Qt::Key_Escape, true, Condition::Always, {Pause::Repaint, 111}, &TForm1::CloseMainWindow},
}};
// clang-format on

bool Applies(Condition condition, const PayoutSheet& sheet, const SheetBackup& backup) {
  switch (condition) {
    case Condition::Always:
      return true;
    case Condition::HasResult:
      return sheet.HasResult();
    case Condition::HasInput:
      return sheet.HasInput();
    case Condition::BackupValid:
      return backup.BackupValid();
    case Condition::CanShrink:
      return sheet.RowLevel() > 0;
    case Condition::CanGrow:
      return sheet.RowLevel() < PayoutSheet::MaxRowLevel;
  }
  return false;
}

const CommandInfo* CommandForKey(int key, bool down) {
  // The keypad's Enter is Enter too.
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  for (const CommandInfo& command : CommandTable) {
    if (command.key == key && command.onKeyDown == down) return &command;
  }
  return nullptr;
}

}  // namespace pavenzo
