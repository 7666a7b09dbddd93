#pragma once

#include <QProxyStyle>

class QLineEdit;

namespace pavenzo {

// The fields' caret is 2 pixels wide, so it stays visible in the narrow monospace text.
class WideCaretStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// Gives the field the wide caret and shows it again.
void ShowWideCaret(QLineEdit* field, QStyle* caretStyle);

}  // namespace pavenzo
