#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace pavenzo {

// Moves a borderless window with the mouse: the window system's own move where it offers one,
// otherwise the window follows the pointer until the button is released.
class WindowMover : public QObject {
 public:
  explicit WindowMover(QWidget* window);

  void Start();
  bool Following() const { return following_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Stop();

  QWidget* window_;
  QPoint grabOffset_;
  bool following_ = false;
};

}  // namespace pavenzo
