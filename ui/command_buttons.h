#pragma once

#include "ui/command_table.h"

#include <QString>

#include <optional>

class QWidget;

namespace pavenzo {

class Picture;

// A picture button and its pressed companion, which lies exactly over it and stays hidden except
// while the button is held down.
class CommandButton {
 public:
  CommandButton(QWidget* parent, const CommandInfo& info);

  const CommandInfo& Info() const { return *info_; }
  QString Name() const { return QString::fromLatin1(info_->name); }
  Picture* Face() const { return face_; }
  Picture* Pressed() const { return pressed_; }

  void PlaceAt(int left, int top);
  void ShowPressed(bool shown);
  // Only a signal: each command checks its own condition again.
  void SetLook(bool enabled);
  bool LooksEnabled() const { return look_.value_or(true); }
  bool HasLooks() const { return info_->enabledLook != nullptr; }

 private:
  // The pressed companion lies exactly over the button.
  void CoverFace();

  const CommandInfo* info_;
  Picture* face_;
  Picture* pressed_;
  std::optional<bool> look_;
};

}  // namespace pavenzo
