#pragma once

#include <array>

namespace pavenzo {

class PayoutSheet;
class SheetBackup;

// The strip's buttons, left to right.
enum class ButtonId { lado, spo, zwo, dro, recho, wo, neuo, fo, l, r, mio, zuo };
inline constexpr int ButtonCount = 12;

// When a command applies. Its button looks enabled then (where it has looks), a press shows the
// pressed picture, and a release or the key runs the command; otherwise both do nothing.
enum class Condition { Always, HasResult, HasInput, BackupValid, CanShrink, CanGrow };

bool Holds(Condition condition, const PayoutSheet& sheet, const SheetBackup& backup);

// What a button's release does after showing the button up again and before the command runs:
// the window's pending messages or the button's repaint, then a short wait, so that the user
// sees the button come up before a dialog or the minimising covers it.
struct Pause {
  enum Kind { None, LetEventsRun, Repaint };
  Kind kind = None;
  int milliseconds = 0;
};

// The twelve commands, as the main window carries them out.
class Commands {
 public:
  virtual ~Commands() = default;
  virtual void AskAndLoadValues() = 0;
  virtual void AskAndSaveValues() = 0;
  virtual void CopyResultList() = 0;
  virtual void PrintViaWord() = 0;
  virtual void Calculate() = 0;
  virtual void RestoreSheet() = 0;
  virtual void NewSheet() = 0;
  virtual void ToggleHelp() = 0;
  virtual void ShrinkRows() = 0;
  virtual void ExpandRows() = 0;
  virtual void MinimizeApplication() = 0;
  virtual void CloseMainWindow() = 0;
};

// One of the twelve commands: its button, its key and what it does.
struct CommandInfo {
  ButtonId id;
  // The button's picture, its pressed companion and its hint.
  const char* name;
  const char* pressedName;
  const char* hint;
  // Pictures of the enabled and disabled looks; none for buttons that keep their own picture.
  const char* enabledLook = nullptr;
  const char* disabledLook = nullptr;
  // The Qt key; Enter and Escape act when pressed, the other keys when released.
  int key;
  bool onKeyDown = false;
  Condition applies = Condition::Always;
  Pause pause = {};
  void (Commands::*action)();
};

extern const std::array<CommandInfo, ButtonCount> CommandTable;

inline const CommandInfo& CommandOf(ButtonId id) {
  return CommandTable[static_cast<int>(id)];
}

// The command of a key pressed (`down`) or released, or null for any other key.
const CommandInfo* CommandForKey(int key, bool down);

}  // namespace pavenzo
