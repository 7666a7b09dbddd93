#include "ui/wide_caret.h"

#include <QLineEdit>

namespace pavenzo {

int WideCaretStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  if (metric == PM_TextCursorWidth) return 2;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void ShowWideCaret(QLineEdit* field, QStyle* caretStyle) {
  if (!field) return;
  // The field draws and blinks its caret itself; a new style repaints it.
  if (field->style() != caretStyle) field->setStyle(caretStyle);
}

}  // namespace pavenzo
