#pragma once

#include <functional>
#include <set>

class QKeyEvent;

namespace pavenzo {

// The window sees every key before the focused field. Enter and Escape act on the way down, the
// other command keys on the way up, and a release counts only when the window saw its press: the
// release of a menu's access key, or of a key held while the window came up, is no command.
// Modifiers are not looked at.
class KeyCommands {
 public:
  // `run` carries out the command of a key pressed (down) or released, if it has one, and says
  // whether it had; `afterRelease` runs after every release.
  KeyCommands(std::function<bool(int key, bool down)> run, std::function<void()> afterRelease);

  // Whether the press was a command and so is taken from the field.
  bool FormKeyDown(const QKeyEvent* event);
  void FormKeyUp(const QKeyEvent* event);
  // Keys held now are released where the window does not see it (another program, a menu).
  void ForgetPresses() { keysPressedHere_.clear(); }

 private:
  std::function<bool(int, bool)> run_;
  std::function<void()> afterRelease_;
  std::set<int> keysPressedHere_;
};

}  // namespace pavenzo
