/*
 * Offers copy, paste and clear for the entry field that has the focus. Popup focuses the clicked
 * field and opens the menu for its column; just before the menu shows, its entries are enabled
 * from the field's text and the clipboard. The chosen action finds the field again through the
 * window's focus, since no field is stored here. Pasted and cleared text goes to the sheet, not
 * straight to the field.
 */
#include "ui/field_menus.h"

#include "core/typing.h"
#include "platform/platform_error.h"
#include "ui/widgets/redit.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace pavenzo {

namespace {

// While the menu opens, a clipboard that cannot be read just offers nothing to paste.
std::optional<std::string> ClipboardTextOrNothing(const Clipboard& clipboard) {
  try {
    return clipboard.Text();
  } catch (const PlatformError&) {
    // Only a PlatformError becomes nothing, which greys out paste; other exceptions pass on.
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
  // Copy and clear work alike for both columns and share their slots; paste has one for each,
  // because amounts and counts follow different rules.
  kop2 = pop2->addAction(QStringLiteral("&Kopieren"), this, &FieldMenus::kopClick);
  einf2 = pop2->addAction(QStringLiteral("&Einfügen"), this, &FieldMenus::einf2Click);
  Lschen2 = pop2->addAction(QStringLiteral("&Löschen"), this, &FieldMenus::lschen1Click);
  connect(pop2, &QMenu::aboutToShow, this, &FieldMenus::pop2Popup);
}

void FieldMenus::Popup(TREdit* edit, QPoint at) {
  // The focus has to move first: popup emits aboutToShow, and its handler asks for the focused
  // field to enable the entries.
  edit->setFocus(Qt::OtherFocusReason);
  (edit->IsAmount() ? pop : pop2)->popup(at);
}

TREdit* FieldMenus::FocusedField() const {
  // Null when the window has no focus widget or it is no entry field, so the callers test for it.
  return qobject_cast<TREdit*>(window_->focusWidget());
}

void FieldMenus::popPopup() {
  ShowEnabled(kop, einf, lschen1, PastedAmount);
}

void FieldMenus::pop2Popup() {
  ShowEnabled(kop2, einf2, Lschen2, PastedCount);
}

// Copy needs a text in the field, paste a clipboard text that the field's rule takes; clearing
// is always there.
void FieldMenus::ShowEnabled(QAction* copy, QAction* paste, QAction* clear, PasteRule pasted) {
  const TREdit* edit = FocusedField();
  copy->setEnabled(edit && !edit->text().isEmpty());
  const std::optional<std::string> text = ClipboardTextOrNothing(clipboard_);
  paste->setEnabled(text && pasted(*text));
  clear->setEnabled(true);
}

void FieldMenus::kopClick() {
  const TREdit* edit = FocusedField();
  if (!edit) return;
  // Takes the whole text of the field, whatever part is selected.
  RunGuarded(errors_, [this, edit] { clipboard_.SetText(edit->text().toStdString()); });
}

void FieldMenus::einfClick() {
  PasteInto(FocusedField(), PastedAmount);
}

void FieldMenus::einf2Click() {
  PasteInto(FocusedField(), PastedCount);
}

// The clipboard may have changed since the menu opened, so the paste reads it again.
void FieldMenus::PasteInto(const TREdit* edit, PasteRule pasted) {
  if (!edit) return;
  RunGuarded(errors_, [this, edit, pasted] {
    const std::optional<std::string> text = clipboard_.Text();
    if (!text) return;
    // A text that the rule refuses leaves the sheet as it was.
    if (const std::optional<std::string> value = pasted(*text)) {
      sheet_.SetText(edit->Field(), *value);
    }
  });
}

void FieldMenus::lschen1Click() {
  if (const TREdit* edit = FocusedField()) sheet_.SetText(edit->Field(), "");
}

}  // namespace pavenzo
