#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QProxyStyle>
#include <QRect>

class QLineEdit;
class QPainter;

namespace pavenzo {

// The fields' caret is 2 pixels wide and as high as the field, so it stays visible in the narrow
// monospace text. Qt draws its own caret only as high as the font's line; the fields' style gives
// that one no width, and each field draws this one over its text instead.
class WideCaretStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// The caret of one field: where it stands, and whether it is lit in its blinking.
class WideCaret : public QObject {
 public:
  static constexpr int Width = 2;

  explicit WideCaret(QLineEdit* field);

  // Lit at once and blinking anew while the field has the focus, as after every key and click.
  void Show();
  void Hide();
  bool Lit() const { return lit_; }
  QRect Rect() const;
  void Paint(QPainter& painter) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  QLineEdit* field_;
  QBasicTimer blink_;
  bool lit_ = false;
};

}  // namespace pavenzo
