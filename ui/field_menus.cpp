#include "ui/field_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "core/typing.h"
#include "platform/platform_error.h"
#include "ui/redit.h"

namespace pavenzo {

namespace {

// While the menu opens, a clipboard that cannot be read just offers nothing to paste.
std::optional<std::string> ClipboardTextOrNothing(const Clipboard& clipboard) {
  try {
    return clipboard.Text();
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

}  // namespace

FieldMenus::FieldMenus(QWidget* window, PayoutSheet& sheet, Clipboard& clipboard,
                       ErrorHandler& errors)
    : QObject(window), window_(window), sheet_(sheet), clipboard_(clipboard), errors_(errors) {
  pop = new QMenu(window);
  kop = pop->addAction(QStringLiteral("&Kopieren"), this, &FieldMenus::kopClick);
  einf = pop->addAction(QStringLiteral("&Einfügen"), this, &FieldMenus::einfClick);
  lschen1 = pop->addAction(QStringLiteral("&Löschen"), this, &FieldMenus::lschen1Click);
  connect(pop, &QMenu::aboutToShow, this, &FieldMenus::popPopup);

  pop2 = new QMenu(window);
  kop2 = pop2->addAction(QStringLiteral("&Kopieren"), this, &FieldMenus::kopClick);
  einf2 = pop2->addAction(QStringLiteral("&Einfügen"), this, &FieldMenus::einf2Click);
  Lschen2 = pop2->addAction(QStringLiteral("&Löschen"), this, &FieldMenus::lschen1Click);
  connect(pop2, &QMenu::aboutToShow, this, &FieldMenus::pop2Popup);
}

void FieldMenus::Popup(TREdit* edit, QPoint at) {
  edit->setFocus(Qt::OtherFocusReason);
  (edit->IsAmount() ? pop : pop2)->popup(at);
}

TREdit* FieldMenus::FocusedField() const {
  return qobject_cast<TREdit*>(window_->focusWidget());
}

void FieldMenus::popPopup() {
  const TREdit* edit = FocusedField();
  kop->setEnabled(edit && !edit->text().isEmpty());
  const std::optional<std::string> text = ClipboardTextOrNothing(clipboard_);
  einf->setEnabled(text && PastedAmount(*text));
  lschen1->setEnabled(true);
}

void FieldMenus::pop2Popup() {
  const TREdit* edit = FocusedField();
  kop2->setEnabled(edit && !edit->text().isEmpty());
  const std::optional<std::string> text = ClipboardTextOrNothing(clipboard_);
  einf2->setEnabled(text && PastedCount(*text));
  Lschen2->setEnabled(true);
}

void FieldMenus::kopClick() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  RunGuarded(errors_, [this, edit] { clipboard_.SetText(edit->text().toStdString()); });
}

// The clipboard may have changed since the menu opened, so both pastes read it again.
void FieldMenus::einfClick() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  RunGuarded(errors_, [this, edit] {
    const std::optional<std::string> text = clipboard_.Text();
    if (!text) return;
    if (const auto amount = PastedAmount(*text)) sheet_.SetText(edit->Field(), *amount);
  });
}

void FieldMenus::einf2Click() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  RunGuarded(errors_, [this, edit] {
    const std::optional<std::string> text = clipboard_.Text();
    if (!text) return;
    if (const auto count = PastedCount(*text)) sheet_.SetText(edit->Field(), *count);
  });
}

void FieldMenus::lschen1Click() {
  if (const TREdit* edit = FocusedField()) sheet_.SetText(edit->Field(), "");
}

}  // namespace pavenzo
