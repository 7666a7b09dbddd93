#pragma once

#include <array>
#include <optional>

#include <QString>

class QWidget;

namespace pavenzo {

class Picture;

// The strip's buttons, left to right.
enum class ButtonId { lado, spo, zwo, dro, recho, wo, neuo, fo, l, r, mio, zuo };
inline constexpr int ButtonCount = 12;

struct ButtonInfo {
  const char* name;
  const char* pressedName;
  const char* hint;
  // Pictures of the enabled and disabled looks; null for buttons that keep their own picture.
  const char* enabledLook;
  const char* disabledLook;
};

extern const std::array<ButtonInfo, ButtonCount> ButtonTable;

// A picture button and its pressed companion, which lies exactly over it and stays hidden except
// while the button is held down.
class CommandButton {
 public:
  CommandButton(QWidget* parent, const ButtonInfo& info);

  const ButtonInfo& Info() const { return *info_; }
  QString Name() const { return QString::fromLatin1(info_->name); }
  Picture* Face() const { return face_; }
  Picture* Pressed() const { return pressed_; }

  void PlaceAt(int left, int top);
  void ShowPressed(bool shown);
  // Only a signal: each command checks its own condition again.
  void SetLook(bool enabled);
  bool LooksEnabled() const { return look_.value_or(true); }

 private:
  const ButtonInfo* info_;
  Picture* face_;
  Picture* pressed_;
  std::optional<bool> look_;
};

}  // namespace pavenzo
