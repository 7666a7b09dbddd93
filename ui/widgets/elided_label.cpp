/*
 * Shows a text cut to the label's width while keeping the whole of it within reach.
 */
#include "ui/widgets/elided_label.h"

namespace pavenzo {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

void ElidedLabel::SetWholeText(const QString& text) {
  // Cut for the width and font of this moment; a later resize does not cut it anew.
  setText(fontMetrics().elidedText(text, Qt::ElideRight, width()));
  setToolTip(text);
  setAccessibleDescription(text);
}

}  // namespace pavenzo
