/*
 * Ties each of the strip's buttons to its pictures, hint, key, condition, pause and the member
 * function that carries it out. CommandForKey turns a key event into a row, and Holds judges a
 * row's condition from the sheet and the backup. Neither of them runs a command; the row only
 * carries the pointer to it. CommandOf uses the ButtonId as the index, so the rows must stay in
 * the enum's order.
 */
#include "ui/command_table.h"

#include "core/sheet.h"
#include "core/sheet_backup.h"

#include <Qt>

namespace pavenzo {

namespace {

// Before a dialog opens, the released button is shown up again.
constexpr Pause BeforeDialog{Pause::LetEventsRun, 70};

}  // namespace

// One row a command, in the strip's order; a field left out is none, false, always or no pause.
// clang-format off
const std::array<CommandInfo, ButtonCount> CommandTable = {{
    {.id = ButtonId::lado, .name = "lado", .pressedName = "ladu", .hint = "Werte laden (L)", .key = Qt::Key_L, .pause = BeforeDialog, .action = &Commands::AskAndLoadValues},
    {.id = ButtonId::spo, .name = "spo", .pressedName = "spu", .hint = "Werte speichern (S)", .key = Qt::Key_S, .pause = BeforeDialog, .action = &Commands::AskAndSaveValues},
    {.id = ButtonId::zwo, .name = "zwo", .pressedName = "zwu", .hint = "Liste in Zwischenablage (Z)", .enabledLook = "zwn", .disabledLook = "zwg", .key = Qt::Key_Z, .applies = Condition::HasResult, .action = &Commands::CopyResultList},
    {.id = ButtonId::dro, .name = "dro", .pressedName = "dru", .hint = "über WORD drucken (D)", .enabledLook = "drob", .disabledLook = "drog", .key = Qt::Key_D, .applies = Condition::HasResult, .action = &Commands::PrintViaWord},
    {.id = ButtonId::recho, .name = "recho", .pressedName = "rechu", .hint = "Rechnen (Enter)", .key = Qt::Key_Return, .onKeyDown = true, .action = &Commands::Calculate},
    {.id = ButtonId::wo, .name = "wo", .pressedName = "wu", .hint = "Werte von letztem \"Neu\" wiederherstellen (W)", .enabledLook = "wg", .key = Qt::Key_W, .applies = Condition::BackupValid, .action = &Commands::RestoreSheet},
    {.id = ButtonId::neuo, .name = "neuo", .pressedName = "neuu", .hint = "Neu (N)", .enabledLook = "neun", .disabledLook = "neug", .key = Qt::Key_N, .applies = Condition::HasInput, .action = &Commands::NewSheet},
    {.id = ButtonId::fo, .name = "fo", .pressedName = "fu", .hint = "Hinweis (F1)", .key = Qt::Key_F1, .action = &Commands::ToggleHelp},
    {.id = ButtonId::l, .name = "l", .pressedName = "lu", .hint = "Vermindern (Bild hoch)", .enabledLook = "loo", .disabledLook = "log", .key = Qt::Key_PageUp, .applies = Condition::CanShrink, .action = &Commands::ShrinkRows},
    {.id = ButtonId::r, .name = "r", .pressedName = "ru", .hint = "Erweitern (Bild runter)", .enabledLook = "roo", .disabledLook = "rog", .key = Qt::Key_PageDown, .applies = Condition::CanGrow, .action = &Commands::ExpandRows},
    {.id = ButtonId::mio, .name = "mio", .pressedName = "miu", .hint = "Minimieren (Leertaste)", .key = Qt::Key_Space, .pause = {Pause::Repaint, 75}, .action = &Commands::MinimizeApplication},
    {.id = ButtonId::zuo, .name = "zuo", .pressedName = "zuu", .hint = "Beenden (ESC)", .key = Qt::Key_Escape, .onKeyDown = true, .pause = {Pause::Repaint, 111}, .action = &Commands::CloseMainWindow},
}};
// clang-format on

const CommandInfo* CommandForKey(int key, bool down) {
  // The keypad's Enter is Enter too.
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  // The press and the release of a key are looked up separately, and a row answers to just one of
  // them. Enter pressed finds recho and its release finds nothing, so letting go does not
  // calculate again; L finds nothing when pressed and lado when released. No two rows share a key,
  // so the order of the search does not matter.
  for (const CommandInfo& command : CommandTable) {
    if (command.key == key && command.onKeyDown == down) return &command;
  }
  return nullptr;
}

bool Holds(Condition condition, const PayoutSheet& sheet, const SheetBackup& backup) {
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
      // At level 0 shrinking is refused and at MaxRowLevel growing is; at the levels between them
      // both apply.
      return sheet.RowLevel() > 0;
    case Condition::CanGrow:
      return sheet.RowLevel() < PayoutSheet::MaxRowLevel;
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn about a new condition without a case; its command would count as not applying.
  return false;
}

}  // namespace pavenzo
