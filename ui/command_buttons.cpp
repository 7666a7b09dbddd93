#include "ui/command_buttons.h"

#include "resources/artwork.h"
#include "ui/accessibility.h"
#include "ui/widgets/picture.h"

namespace pavenzo {

CommandButton::CommandButton(QWidget* parent, const CommandInfo& info)
    : info_(&info), face_(new Picture(parent)), pressed_(new Picture(parent)) {
  face_->setObjectName(QString::fromLatin1(info.name));
  // A button with looks starts with its enabled look, which the window's first look of the
  // buttons finds drawn already.
  face_->SetPicture(
      artwork::ButtonPicture(QString::fromLatin1(HasLooks() ? info.enabledLook : info.name)));
  face_->setToolTip(QString::fromUtf8(info.hint));
  face_->setCursor(artwork::ProgramCursor(101));
  pressed_->setObjectName(QString::fromLatin1(info.pressedName));
  // The press belongs to the button underneath; the companion only shows it, and its picture
  // is drawn when the button is first held down.
  pressed_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pressed_->hide();
}

void CommandButton::PlaceAt(int left, int top) {
  face_->move(left, top);
  CoverFace();
}

void CommandButton::CoverFace() {
  pressed_->setGeometry(face_->geometry());
}

void CommandButton::ShowPressed(bool shown) {
  if (shown && pressed_->Pixmap().isNull()) {
    pressed_->SetPicture(artwork::ButtonPicture(QString::fromLatin1(info_->pressedName)));
    CoverFace();
  }
  pressed_->setVisible(shown);
}

void CommandButton::SetLook(bool enabled) {
  if (look_ == enabled) return;
  look_ = enabled;
  const char* look = enabled ? info_->enabledLook : info_->disabledLook;
  face_->SetPicture(artwork::ButtonPicture(QString::fromLatin1(look ? look : info_->name)));
  face_->setCursor(artwork::ProgramCursor(enabled ? 101 : 102));
  ShowAvailability(face_, enabled);
}

}  // namespace pavenzo
