#include "ui/command_buttons.h"

#include "resources/artwork.h"
#include "ui/accessibility.h"
#include "ui/picture.h"

namespace pavenzo {

CommandButton::CommandButton(QWidget* parent, const CommandInfo& info)
    : info_(&info), face_(new Picture(parent)), pressed_(new Picture(parent)) {
  face_->setObjectName(QString::fromLatin1(info.name));
  face_->SetPicture(artwork::ButtonPicture(QString::fromLatin1(info.name)));
  face_->setToolTip(QString::fromUtf8(info.hint));
  face_->setCursor(artwork::ProgramCursor(101));
  pressed_->setObjectName(QString::fromLatin1(info.pressedName));
  pressed_->SetPicture(artwork::ButtonPicture(QString::fromLatin1(info.pressedName)));
  // The press belongs to the button underneath; the companion only shows it.
  pressed_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pressed_->hide();
}

void CommandButton::PlaceAt(int left, int top) {
  face_->move(left, top);
  pressed_->setGeometry(face_->geometry());
}

void CommandButton::ShowPressed(bool shown) {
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
