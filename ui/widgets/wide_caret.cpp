#include "ui/widgets/wide_caret.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleHints>
#include <QTimerEvent>

namespace pavenzo {

int WideCaretStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  if (metric == PM_TextCursorWidth) return 0;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

WideCaret::WideCaret(QLineEdit* field) : QObject(field), field_(field) {
  field->installEventFilter(this);
  // Every edit and move of the caret lights it again, as Qt does with its own.
  connect(field, &QLineEdit::cursorPositionChanged, this, &WideCaret::Show);
  connect(field, &QLineEdit::selectionChanged, this, &WideCaret::Show);
  connect(field, &QLineEdit::textChanged, this, &WideCaret::Show);
}

bool WideCaret::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::FocusIn) Show();
  if (watched == field_ && event->type() == QEvent::FocusOut) Hide();
  return false;
}

void WideCaret::Show() {
  if (!field_->hasFocus()) return Hide();
  lit_ = true;
  // Half the flash time lit, half dark; no flash time means a steady caret.
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  if (flashTime > 0) {
    blink_.start(flashTime / 2, this);
  } else {
    blink_.stop();
  }
  field_->update();
}

void WideCaret::Hide() {
  lit_ = false;
  blink_.stop();
  field_->update();
}

// Qt's caret rectangle is 5 pixels wider on the left than the caret it stands for.
QRect WideCaret::Rect() const {
  const QRect around = field_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return QRect(around.left() + 5, 0, Width, field_->height());
}

void WideCaret::Paint(QPainter& painter) const {
  if (!lit_ || !field_->hasFocus() || field_->isReadOnly()) return;
  painter.fillRect(Rect(), field_->palette().color(QPalette::Text));
}

void WideCaret::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QObject::timerEvent(event);
  lit_ = !lit_;
  field_->update(Rect());
}

}  // namespace pavenzo
