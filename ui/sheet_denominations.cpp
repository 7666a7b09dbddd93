#include "ui/sheet_denominations.h"

#include "core/payout_rules.h"
#include "ui/Unit1.h"
#include "ui/denomination_hint.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/picture.h"

#include <QSettings>

namespace pavenzo {

SheetDenominations::SheetDenominations(TForm1& form, QSettings& settings)
    : QObject(&form), form_(form), settings_(settings), choice_(LoadDenominationChoice(settings)) {
  CreateHint();
  Apply();
}

QLabel* SheetDenominations::Hint() const {
  return hint_;
}

void SheetDenominations::Change(const DenominationChoice& choice) {
  if (choice == choice_) return;
  choice_ = choice;
  SaveDenominationChoice(settings_, choice_);
  Apply();
}

// Right of the maker label, in its font and colours, up to the window's edge.
void SheetDenominations::CreateHint() {
  const QLabel* maker = form_.Label3;
  hint_ = new ElidedLabel(&form_);
  hint_->setObjectName(QStringLiteral("denominationHint"));
  hint_->setFont(maker->font());
  hint_->setPalette(maker->palette());
  hint_->setCursor(maker->cursor());
  const int left = maker->geometry().right() + 12;
  hint_->setGeometry(left, maker->y(), form_.width() - left - 12, maker->height());
  // Under the inactive snapshot, so that it is greyed with the rest of the window.
  if (form_.Snapshot) hint_->stackUnder(form_.Snapshot);
  hint_->hide();
}

// The largest note leaves the larger ones out of the sheet's set; the persons list's rounding is
// not the sheet's.
void SheetDenominations::Apply() {
  form_.Sheet().PayWith(EffectiveSet(choice_.set, choice_.rules), choice_.rules.minimum);
  hint_->SetWholeText(QString::fromStdString(DenominationHintText(choice_)));
  hint_->setVisible(!choice_.Plain());
}

}  // namespace pavenzo
